/*
 * Decodes JPEG bytes into a Picture of 0x00RRGGBB pixels and encodes a Picture back with libjpeg,
 * one scan line at a time through a row buffer of three bytes per pixel. Both paths send libjpeg's
 * fatal errors to onError, which jumps back to a setjmp in the caller; that branch destroys the
 * libjpeg object and throws JpegError with libjpeg's message.
 */
#include "platform/jpeg.h"

#include "worlddata/textfile.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform {

namespace {

// libjpeg reports fatal errors through a callback that must not return: jump back to the
// caller, which turns the message into an exception.
struct ErrorManager {
    // base must stay the first member: info->err points at it, and onError casts that pointer back
    // to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    // JMSG_LENGTH_MAX is the buffer size format_message writes into.
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr, int) {} // warnings stay quiet

} // namespace

worlddata::Picture decodeJpeg(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    worlddata::Picture picture;
    // setjmp returns 0 on the way in and 1 only when onError jumps back after a fatal error in any
    // call below.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        throw JpegError(name + ": not a readable JPEG picture (" + errors.message + ")");
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Asking for RGB output makes every row three bytes per pixel, whatever the file's colour
    // space.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = static_cast<std::int32_t>(info.output_width);
    picture.height = static_cast<std::int32_t>(info.output_height);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    std::vector<unsigned char> row(static_cast<std::size_t>(picture.width) * 3);
    while (info.output_scanline < info.output_height) {
        unsigned char* rows[1] = {row.data()};
        // Read before jpeg_read_scanlines, which advances output_scanline.
        const auto y = info.output_scanline;
        jpeg_read_scanlines(&info, rows, 1);
        std::uint32_t* out = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        for (int x = 0; x < picture.width; ++x)
            out[x] = (std::uint32_t(row[x * 3]) << 16) | (std::uint32_t(row[x * 3 + 1]) << 8) | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

worlddata::Picture loadJpeg(const std::filesystem::path& file) {
    return decodeJpeg(worlddata::readBytes(file), file.filename().string());
}

std::vector<std::uint8_t> encodeJpeg(const worlddata::Picture& picture, int quality) {
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw JpegError(std::string("cannot encode JPEG: ") + errors.message);
    }
    jpeg_create_compress(&info);
    // libjpeg allocates buffer and sets size as it writes; the bytes are copied out before buffer
    // is freed, and the error path frees it too.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation tables to baseline values.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(picture.width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint32_t* in = &picture.pixels[static_cast<std::size_t>(info.next_scanline) * picture.width];
        for (int x = 0; x < picture.width; ++x) {
            // The top byte of each pixel is dropped.
            row[x * 3] = static_cast<unsigned char>(in[x] >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(in[x] >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(in[x]);
        }
        unsigned char* rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

} // namespace platform
