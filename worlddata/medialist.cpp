/*
 * Loads and saves the graphics and sound lists as binary files, and looks up entries by name
 * ignoring letter case. Each load reads the whole file into memory and walks it with ByteReader,
 * which checks every size against the bytes left. It builds a fresh list and assigns it to *this
 * only after the last entry and the end-of-file check pass, so a failing load leaves the list as
 * it was. Each save first checks every entry, serialises the list into a ByteWriter buffer and
 * only then hands the buffer to writeFileAtomically. MediaList keeps a parallel nameSetAt_ vector
 * stamped from clock_, which find uses to prefer the most recently set of several equal names.
 */
#include "worlddata/medialist.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"
#include "worlddata/wavefile.h"

#include <limits>
#include <span>

// File layout of "graphics.dat" and "sounds.dat" (documented in docs/formats.md): an 8-byte
// magic, a version, the entry count, then the entries in list order. All numbers little-endian.

namespace worlddata {

namespace fs = std::filesystem;

namespace {

// Each magic literal is eight letters plus its terminating NUL; only kMagicSize bytes are written
// and compared, so the NUL never reaches the file.
constexpr char kGraphicsMagic[] = "GTGRAPHS";
constexpr char kSoundsMagic[] = "GTSOUNDS";
constexpr std::size_t kMagicSize = 8;
// readHeader refuses any file whose version field differs from this, and writeHeader always writes
// this value.
constexpr std::uint32_t kVersion = 1;

// Lower case in the Windows-1252 code page, so that accented capitals match too.
unsigned char foldCase(unsigned char c) {
    // 0xC0..0xDE are the accented capitals of the code page except 0xD7, the multiplication sign;
    // each lies 0x20 below its small letter, as 'A' (0x41) does below 'a' (0x61).
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    // The remaining capitals sit outside that block and each maps to its own small letter; every
    // other byte, including digits and small letters, comes back unchanged.
    switch (c) {
    case 0x8A: return 0x9A; // S with caron
    case 0x8C: return 0x9C; // OE
    case 0x8E: return 0x9E; // Z with caron
    case 0x9F: return 0xFF; // Y with diaeresis
    default: return c;
    }
}

// Folding maps each byte to exactly one byte, so names of different byte lengths can never match.
bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(static_cast<unsigned char>(a[i])) != foldCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Appends little-endian numbers and raw bytes.
class ByteWriter {
public:
    // The whole file is built in this string first, so the disk is not touched until save has
    // checked and serialised every entry.
    void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    // Least significant byte first: 0x01020304 is appended as 04 03 02 01.
    void u32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            u8(static_cast<std::uint8_t>(value >> shift));
    }
    // A negative value is stored as its two's-complement bit pattern, and ByteReader::i32 casts it
    // back the same way, so -1 round-trips as FF FF FF FF.
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void raw(const void* data, std::size_t size) { bytes_.append(static_cast<const char*>(data), size); }
    // The text is length-prefixed, a 32-bit byte count and then the raw bytes with no terminator,
    // so a 5-byte name takes 9 bytes in the file.
    void text(const std::string& value) {
        u32(static_cast<std::uint32_t>(value.size()));
        raw(value.data(), value.size());
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads little-endian numbers and spans, checking every size against the bytes left so that a
// damaged file can neither read past its end nor make us allocate more than it holds.
class ByteReader {
public:
    // Holds a reference to the path and a view of the bytes, so both must outlive the reader; in
    // load both are locals declared before it.
    ByteReader(const fs::path& file, std::span<const std::uint8_t> bytes) : file_(file), bytes_(bytes) {}

    std::size_t offset() const { return at_; }
    std::size_t left() const { return bytes_.size() - at_; }
    bool atEnd() const { return at_ == bytes_.size(); }

    // Names the entry being read in every later message.
    void beginEntry(int index) { context_ = "entry " + std::to_string(index); }
    // Extends the label set by beginEntry, giving messages such as "entry 3 ('rock')".
    void nameEntry(const std::string& name) { context_ += " ('" + name + "')"; }
    // Trailing-byte errors after the loop are then reported without an entry label.
    void endEntries() { context_.clear(); }

    // The size is 64-bit so that width * height * 3 from readPicture is compared without wrapping.
    // The check runs before the subspan, so a size larger than what remains fails instead of
    // reading past the end. The returned span points into the caller's buffer.
    std::span<const std::uint8_t> take(std::uint64_t size, const char* what) {
        if (size > left())
            fail(std::string(what) + " needs " + std::to_string(size) + " bytes, but only " +
                 std::to_string(left()) + " remain");
        auto part = bytes_.subspan(at_, static_cast<std::size_t>(size));
        at_ += static_cast<std::size_t>(size);
        return part;
    }
    std::uint8_t u8(const char* what) { return take(1, what)[0]; }
    // Assembles the four bytes least significant first, mirroring ByteWriter::u32.
    std::uint32_t u32(const char* what) {
        auto b = take(4, what);
        return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
               static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }
    std::int32_t i32(const char* what) { return static_cast<std::int32_t>(u32(what)); }
    bool flag(const char* what) {
        // The offset is saved before reading so that the message points at the flag byte itself,
        // not at the byte after it.
        const std::size_t where = at_;
        const std::uint8_t value = u8(what);
        if (value > 1)
            failAt(where, std::string(what) + " is " + std::to_string(value) + ", must be 0 or 1");
        return value == 1;
    }
    std::string text(const char* what) {
        // take checks the length prefix against the remaining bytes before any string is built, so
        // a damaged length near 4 billion fails instead of allocating.
        const std::uint32_t size = u32(what);
        auto b = take(size, what);
        return std::string(b.begin(), b.end());
    }

    [[noreturn]] void fail(const std::string& problem) const { failAt(at_, problem); }
    [[noreturn]] void failAt(std::size_t where, const std::string& problem) const {
        // Messages take the form "byte 57, entry 2 ('gem'): ...", with the entry part present only
        // between beginEntry and endEntries.
        throw FileError(file_, "byte " + std::to_string(where) + (context_.empty() ? "" : ", " + context_) +
                                   ": " + problem);
    }

private:
    // This is a reference, so the path given to the constructor must stay alive for every failure
    // the reader can raise.
    const fs::path& file_;
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string context_;
};

// Checks magic and version and returns the entry count.
std::uint32_t readHeader(ByteReader& in, const char* magic, const char* kind) {
    auto found = in.take(kMagicSize, "the file header");
    // take has already advanced past the magic, but the error names offset 0 where the magic
    // starts; a file shorter than eight bytes fails inside take instead.
    if (!std::equal(found.begin(), found.end(), magic))
        in.failAt(0, std::string("not a ") + kind + " (wrong magic)");
    // Remembered before reading, so that a wrong version is reported at the offset where it starts
    // (8).
    const std::size_t versionAt = in.offset();
    const std::uint32_t version = in.u32("the version");
    if (version != kVersion)
        in.failAt(versionAt, "version " + std::to_string(version) + " is not supported (expected " +
                                 std::to_string(kVersion) + ")");
    // The count is not bounded here; every entry read goes through take, so an inflated count
    // fails at the first missing byte.
    return in.u32("the entry count");
}

// Writes the 16-byte header readHeader expects: 8 magic bytes, the version, then the entry count.
void writeHeader(ByteWriter& out, const char* magic, std::size_t count) {
    out.raw(magic, kMagicSize);
    out.u32(kVersion);
    out.u32(static_cast<std::uint32_t>(count));
}

// Builds the same label ByteReader assembles with beginEntry and nameEntry, so errors from save
// read like errors from load.
std::string entryLabel(int index, const std::string& name) {
    return "entry " + std::to_string(index) + " ('" + name + "')";
}

Picture readPicture(ByteReader& in) {
    const std::size_t sizeAt = in.offset();
    const std::uint32_t width = in.u32("the picture width");
    const std::uint32_t height = in.u32("the picture height");
    constexpr std::uint32_t kMaxSide = std::numeric_limits<std::int32_t>::max();
    // 0 x 0 is accepted as an empty picture, but one zero side with a nonzero other side is
    // refused; a side above INT32_MAX is refused because it must fit Picture's signed fields.
    if ((width == 0) != (height == 0) || width > kMaxSide || height > kMaxSide)
        in.failAt(sizeAt, "picture size " + std::to_string(width) + " x " + std::to_string(height) +
                              " is not valid");
    // The size is computed in 64 bits: 70000 x 70000 x 3 would wrap in 32 bits, whereas here take
    // refuses it as more than the bytes that remain.
    auto rgb = in.take(std::uint64_t(width) * height * 3, "the picture's pixels");
    Picture picture;
    picture.width = static_cast<std::int32_t>(width);
    picture.height = static_cast<std::int32_t>(height);
    picture.pixels.resize(rgb.size() / 3);
    // The file stores R, G, B bytes per pixel, which pack into 0x00RRGGBB; bytes 12 34 56 give
    // 0x123456.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = std::uint32_t(rgb[3 * i]) << 16 | std::uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    return picture;
}

} // namespace

std::string lowerCaseName(std::string_view name) {
    // Uses the same foldCase as find, so lowerCaseName(a) == lowerCaseName(b) exactly when find
    // treats a and b as the same name.
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(foldCase(static_cast<unsigned char>(c)));
    return lower;
}

// ---- MediaList ----

template <typename Entry>
std::optional<int> MediaList<Entry>::find(const std::string& name) const {
    // Scans every entry instead of stopping at the first match, keeping the one with the highest
    // stamp. If "Rock" was added at stamp 1 and another entry renamed "ROCK" at stamp 5,
    // find("rock") returns the second.
    std::optional<int> found;
    for (int i = 0; i < count(); ++i)
        if (sameNameIgnoringCase(entries_[i].name, name) && (!found || nameSetAt_[i] > nameSetAt_[*found]))
            found = i;
    return found;
}

template <typename Entry>
void MediaList<Entry>::setName(int position, const std::string& name) {
    // at() throws std::out_of_range for a bad position before the stamp is touched; the
    // pre-incremented clock makes the new stamp larger than every earlier one.
    entries_.at(position).name = name;
    nameSetAt_[position] = ++clock_;
}

template <typename Entry>
int MediaList<Entry>::add(Entry entry) {
    // The fresh stamp means a newly added entry beats any older entry of the same name.
    entries_.push_back(std::move(entry));
    nameSetAt_.push_back(++clock_);
    return count() - 1;
}

template <typename Entry>
void MediaList<Entry>::remove(int position) {
    // Both vectors are erased at the same position to keep entries_ and nameSetAt_ parallel;
    // clock_ is not reset, so later stamps still exceed the remaining ones.
    if (position < 0 || position >= count())
        throw std::out_of_range("media list position " + std::to_string(position) + " is out of range");
    entries_.erase(entries_.begin() + position);
    nameSetAt_.erase(nameSetAt_.begin() + position);
}

template <typename Entry>
void MediaList<Entry>::clear() {
    // clock_ keeps counting, since only the order of stamps matters to find.
    entries_.clear();
    nameSetAt_.clear();
}

// The member definitions above exist only in this file, so these explicit instantiations provide
// the code for the two list types.
template class MediaList<GraphicsEntry>;
template class MediaList<SoundEntry>;

// ---- GraphicsList ----

const GraphicsEntry& GraphicsList::byName(const std::string& name) const {
    // Returns a reference into entries_, which a later add or remove can invalidate.
    if (auto position = find(name))
        return entries_[*position];
    throw MediaNotFound("Image '" + name + "' not found");
}

void GraphicsList::load(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = readBytes(file);
    ByteReader in(file, bytes);
    const std::uint32_t count = readHeader(in, kGraphicsMagic, "graphics list");
    // Entries collect in a separate list, and *this is replaced only after every entry and the end
    // check succeed. Stamps in the new list restart in file order, so among equal names the later
    // entry wins.
    GraphicsList loaded;
    for (std::uint32_t i = 0; i < count; ++i) {
        in.beginEntry(static_cast<int>(i));
        GraphicsEntry entry;
        entry.name = in.text("the name");
        in.nameEntry(entry.name);
        entry.patternWidth = in.i32("the pattern width");
        entry.patternHeight = in.i32("the pattern height");
        entry.transparent = in.flag("the transparent flag");
        // The key colour is stored as R, G, B bytes and packed to 0x00RRGGBB like the pixels.
        auto key = in.take(3, "the transparent colour");
        entry.transparentColor = std::uint32_t(key[0]) << 16 | std::uint32_t(key[1]) << 8 | key[2];
        entry.systemMemory = in.flag("the system memory flag");
        entry.picture = readPicture(in);
        loaded.add(std::move(entry));
    }
    in.endEntries();
    // Bytes left over mean the count and the contents disagree, so the whole file is refused.
    if (!in.atEnd())
        in.fail(std::to_string(in.left()) + " unexpected bytes after the last entry");
    *this = std::move(loaded);
}

void GraphicsList::save(const fs::path& file) const {
    ByteWriter out;
    // entries_.size() is written as the count; the loop below either writes exactly that many
    // entries or throws first.
    writeHeader(out, kGraphicsMagic, entries_.size());
    for (int i = 0; i < count(); ++i) {
        const GraphicsEntry& entry = entries_[i];
        const Picture& picture = entry.picture;
        // A picture whose pixel count does not match its size would be written from past its end.
        if (picture.width < 0 || picture.height < 0 || (picture.width == 0) != (picture.height == 0) ||
            picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
            throw FileError(file, entryLabel(i, entry.name) + ": picture is " + std::to_string(picture.width) +
                                      " x " + std::to_string(picture.height) + " but holds " +
                                      std::to_string(picture.pixels.size()) + " pixels; list not saved");
        out.text(entry.name);
        out.i32(entry.patternWidth);
        out.i32(entry.patternHeight);
        out.u8(entry.transparent ? 1 : 0);
        // The colour is written as R, G, B, the order in which load reads it back.
        out.u8(static_cast<std::uint8_t>(entry.transparentColor >> 16));
        out.u8(static_cast<std::uint8_t>(entry.transparentColor >> 8));
        out.u8(static_cast<std::uint8_t>(entry.transparentColor));
        out.u8(entry.systemMemory ? 1 : 0);
        // The check above guarantees width and height are not negative here, so the unsigned casts
        // keep their values.
        out.u32(static_cast<std::uint32_t>(picture.width));
        out.u32(static_cast<std::uint32_t>(picture.height));
        for (std::uint32_t pixel : picture.pixels) {
            out.u8(static_cast<std::uint8_t>(pixel >> 16));
            out.u8(static_cast<std::uint8_t>(pixel >> 8));
            out.u8(static_cast<std::uint8_t>(pixel));
        }
    }
    // The file is touched only here, after every entry has passed its check; any throw above
    // leaves the existing file as it was.
    writeFileAtomically(file, out.bytes());
}

// ---- SoundList ----

const SoundEntry& SoundList::byName(const std::string& name) const {
    if (auto position = find(name))
        return entries_[*position];
    throw MediaNotFound("Wave '" + name + "' not found");
}

void SoundList::load(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = readBytes(file);
    ByteReader in(file, bytes);
    const std::uint32_t count = readHeader(in, kSoundsMagic, "sound list");
    // Uses the same replace-only-on-success pattern as GraphicsList::load.
    SoundList loaded;
    for (std::uint32_t i = 0; i < count; ++i) {
        in.beginEntry(static_cast<int>(i));
        SoundEntry entry;
        entry.name = in.text("the name");
        in.nameEntry(entry.name);
        entry.looped = in.flag("the looped flag");
        entry.maxPlayingCount = in.i32("the playing count");
        // The wave bytes begin after the 4-byte size field, so parseWave errors are reported at
        // the wave's first byte rather than at its size.
        const std::size_t waveAt = in.offset() + 4;
        // The size is read first and then taken; take refuses a size larger than the rest of the
        // file.
        auto wave = in.take(in.u32("the wave size"), "the wave");
        // An entry added but never given a wave has none; every other wave must be sound.
        if (!wave.empty()) {
            try {
                // Only whether parseWave throws matters here; the entry keeps the raw bytes.
                parseWave(wave);
            } catch (const WaveError& e) {
                in.failAt(waveAt, std::string("wave: ") + e.what());
            }
        }
        // Copies the bytes out of the file buffer, which is destroyed when load returns.
        entry.wave.assign(wave.begin(), wave.end());
        loaded.add(std::move(entry));
    }
    in.endEntries();
    if (!in.atEnd())
        in.fail(std::to_string(in.left()) + " unexpected bytes after the last entry");
    *this = std::move(loaded);
}

void SoundList::save(const fs::path& file) const {
    ByteWriter out;
    writeHeader(out, kSoundsMagic, entries_.size());
    for (int i = 0; i < count(); ++i) {
        const SoundEntry& entry = entries_[i];
        // Check before writing: a list that its own reader would refuse must not replace the file.
        if (!entry.wave.empty()) {
            try {
                parseWave(entry.wave);
            } catch (const WaveError& e) {
                throw FileError(file, entryLabel(i, entry.name) + ": wave: " + e.what() + "; list not saved");
            }
        }
        // The field order (name, looped flag, playing count, wave size, wave bytes) must match the
        // order load reads.
        out.text(entry.name);
        out.u8(entry.looped ? 1 : 0);
        out.i32(entry.maxPlayingCount);
        out.u32(static_cast<std::uint32_t>(entry.wave.size()));
        out.raw(entry.wave.data(), entry.wave.size());
    }
    writeFileAtomically(file, out.bytes());
}

} // namespace worlddata
