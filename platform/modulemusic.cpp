/*
 * Wraps one libopenmpt module. The constructor loads it with its log sent to a discarding stream
 * and makes it repeat for ever. playFrom seeks and sets playing_, and render reads frames only
 * while playing_ holds, filling the rest with zeros. order, row and orderCount pass the module's
 * own position through.
 */
#include "platform/modulemusic.h"

#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <ostream>
#include <streambuf>

namespace platform {

namespace {

// libopenmpt writes warnings about odd modules to a log stream; the game has no use for them.
class DiscardBuffer : public std::streambuf {
protected:
    // It reports success for every character without storing it, so the stream never enters a
    // failed state.
    int overflow(int c) override { return traits_type::not_eof(c); }
};

std::ostream& quietLog() {
    // These are function-local statics: they are built once and outlive every module that logs to
    // them.
    static DiscardBuffer buffer;
    static std::ostream stream(&buffer);
    return stream;
}

} // namespace

ModuleMusic::ModuleMusic(std::span<const std::uint8_t> bytes) {
    try {
        module_ = std::make_unique<openmpt::module>(bytes.data(), bytes.size(), quietLog());
    } catch (const std::exception& error) {
        // Any exception from loading is rethrown as ModuleError, so callers catch one type.
        throw ModuleError(std::string("not a playable tracker module: ") + error.what());
    }
    module_->set_repeat_count(-1); // position jumps backwards loop for ever
}

ModuleMusic::~ModuleMusic() = default;

void ModuleMusic::playFrom(int order, int row) {
    module_->set_position_order_row(order, row);
    playing_ = true;
}

int ModuleMusic::order() const { return module_->get_current_order(); }
int ModuleMusic::row() const { return module_->get_current_row(); }
int ModuleMusic::orderCount() const { return module_->get_num_orders(); }

void ModuleMusic::render(std::int16_t* out, int frames, int rate) {
    std::size_t done = 0;
    if (playing_) {
        done = module_->read_interleaved_stereo(rate, static_cast<std::size_t>(frames), out);
        if (done < static_cast<std::size_t>(frames))
            playing_ = false; // the module has ended
    }
    // After a short read the frames are followed by zeros. When not playing, done is 0 and the
    // whole buffer becomes silence.
    std::fill(out + done * 2, out + static_cast<std::size_t>(frames) * 2, std::int16_t{0});
}

} // namespace platform
