/*
 * Opens zip archives through libzip to extract named entries or all of them into a folder, and
 * writes new archives from entries held in memory. Each extracted entry passes through
 * safeEntryPath, goes to a temporary sibling file and is renamed into place, then regains its
 * executable bit when stored with Unix attributes. The writer stores ELF files with exec bits in
 * the same attribute, so archives it builds carry that bit through extraction. A failed read or
 * write removes its temporary file.
 */
#include "platform/archive.h"

#include "platform/archivepassword.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace platform {

namespace fs = std::filesystem;

const std::string& archivePassword() {
    // The build macro is copied once into a function-local static, so every caller shares one
    // string.
    static const std::string password = GT_ARCHIVE_PASSWORD;
    return password;
}

fs::path safeEntryPath(const std::string& entryName) {
    // Leading slashes and backslashes are rejected before backslashes become slashes, so both
    // absolute forms are caught.
    if (entryName.empty() || entryName.front() == '/' || entryName.front() == '\\')
        return {};
    std::string name = entryName;
    std::replace(name.begin(), name.end(), '\\', '/');
    fs::path relative;
    // Example: "./gfx\\a.bmp" gives "gfx/a.bmp"; "gfx/../../x" and "C:x" return empty at the first
    // ".." or colon part.
    for (const auto& part : fs::path(name)) {
        const std::string text = part.string();
        if (text.empty() || text == ".")
            continue;
        if (text == ".." || text.find(':') != std::string::npos)
            return {};
        relative /= part;
    }
    return relative;
}

namespace {

struct ZipCloser {
    // zip_discard closes without writing anything back, which suits read-only handles.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

ZipHandle openArchive(const fs::path& archive, const std::string& password) {
    int error = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        std::string message = archive.filename().string() + ": cannot open archive: " + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        throw ArchiveError(message);
    }
    // With an empty password no default is set, so only unencrypted entries can be read.
    if (!password.empty())
        zip_set_default_password(z, password.c_str());
    return ZipHandle(z);
}

void extractEntry(zip_t* z, zip_int64_t index, const std::string& name, const fs::path& archive,
                  const fs::path& target) {
    const fs::path relative = safeEntryPath(name);
    if (relative.empty())
        throw ArchiveError(archive.filename().string() + ": entry '" + name + "' would be written outside " +
                           target.string());
    const fs::path destination = target / relative;
    // Zip stores folders as names ending in '/'; for those only the folder is created. The name is
    // never empty here, since safeEntryPath rejected that.
    if (name.back() == '/') {
        fs::create_directories(destination);
        return;
    }
    fs::create_directories(destination.parent_path());

    std::unique_ptr<zip_file_t, FileCloser> in(zip_fopen_index(z, static_cast<zip_uint64_t>(index), 0));
    if (!in)
        throw ArchiveError(archive.filename().string() + ": cannot read entry '" + name + "': " + zip_strerror(z));
    // Writing to a ".tmp-extract" sibling and renaming afterwards leaves an existing destination
    // as it was until the entry has been read completely.
    fs::path temp = destination;
    temp += ".tmp-extract";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw ArchiveError("cannot write " + destination.string());
        char buffer[1 << 15];
        zip_int64_t got;
        // zip_fread returns 0 at the end and a negative count on error, which ends the loop and is
        // checked below.
        while ((got = zip_fread(in.get(), buffer, sizeof buffer)) > 0)
            out.write(buffer, got);
        if (got < 0 || !out) {
            out.close();
            fs::remove(temp);
            throw ArchiveError(archive.filename().string() + ": entry '" + name +
                               "' is damaged or the password is wrong");
        }
    }
    fs::rename(temp, destination);

    // Programs keep their executable bit (stored as Unix attributes by the writer).
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // The Unix mode sits in the high 16 bits; any exec bit (mask 0111) adds exec for owner, group
    // and others. Example: 0100755 << 16 shifted back gives 0755, and 0755 & 0111 is 0111.
    if (zip_file_get_external_attributes(z, static_cast<zip_uint64_t>(index), 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0111))
        fs::permissions(destination, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add);
}

} // namespace

std::vector<std::string> extractFiles(const fs::path& archive, const std::string& password, const fs::path& target,
                                      const std::vector<std::string>& names) {
    ZipHandle z = openArchive(archive, password);
    std::vector<std::string> extracted;
    for (const auto& name : names) {
        // Flags 0 means an exact name match. An exception from extractEntry ends the whole call,
        // with earlier entries already written.
        zip_int64_t index = zip_name_locate(z.get(), name.c_str(), 0);
        if (index < 0)
            continue;
        extractEntry(z.get(), index, name, archive, target);
        extracted.push_back(name);
    }
    return extracted;
}

std::vector<std::string> extractAll(const fs::path& archive, const std::string& password, const fs::path& target) {
    ZipHandle z = openArchive(archive, password);
    std::vector<std::string> extracted;
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // An index without a name is skipped rather than failing the extraction.
        const char* name = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), 0);
        if (!name)
            continue;
        extractEntry(z.get(), i, name, archive, target);
        extracted.emplace_back(name);
    }
    return extracted;
}

void ArchiveWriter::add(const std::string& name, std::vector<std::uint8_t> bytes) {
    entries_.push_back({name, std::move(bytes)});
}

void ArchiveWriter::addFile(const std::string& name, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ArchiveError("cannot read " + file.string());
    add(name, std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

void ArchiveWriter::write(const fs::path& archive) const {
    fs::path temp = archive;
    temp += ".tmp-write";
    fs::remove(temp);
    int error = 0;
    // Any stale temporary file is removed first, and ZIP_TRUNCATE starts from an empty archive.
    zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        throw ArchiveError("cannot create " + archive.string());
    auto fail = [&](const std::string& what) {
        std::string message = archive.filename().string() + ": " + what + ": " + zip_strerror(z);
        zip_discard(z);
        fs::remove(temp);
        throw ArchiveError(message);
    };
    for (const auto& entry : entries_) {
        // With freep 0 libzip neither copies nor frees the bytes; they stay in entries_, and write
        // is const, so they are unchanged until zip_close reads them.
        zip_source_t* source = zip_source_buffer(z, entry.bytes.data(), entry.bytes.size(), 0);
        if (!source)
            fail("cannot add " + entry.name);
        // ZIP_FL_OVERWRITE lets a later entry with the same name replace an earlier one instead of
        // failing.
        zip_int64_t index = zip_file_add(z, entry.name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // When zip_file_add fails, the source still belongs to the caller and must be freed
            // here.
            zip_source_free(source);
            fail("cannot add " + entry.name);
        }
        if (!password_.empty() &&
            zip_file_set_encryption(z, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password_.c_str()) < 0)
            fail("cannot encrypt " + entry.name);
        // Keep a program's executable bit: ELF files are marked rwxr-xr-x, the rest rw-r--r--.
        bool program = entry.bytes.size() > 4 && entry.bytes[0] == 0x7F && entry.bytes[1] == 'E' &&
                       entry.bytes[2] == 'L' && entry.bytes[3] == 'F';
        // 0100000 marks a regular file; 0755 or 0644 follow, shifted into the high 16 bits where
        // Unix attributes are read back.
        zip_uint32_t mode = program ? 0100755 : 0100644;
        zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    // Entries are compressed, encrypted and written only at zip_close, so failures in that work
    // also surface here.
    if (zip_close(z) < 0)
        fail("cannot write archive");
    // The archive is replaced only after the temporary file was written whole.
    fs::rename(temp, archive);
}

} // namespace platform
