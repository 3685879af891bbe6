/*
 * Reads main.cfg line by line through a LineReader. It skips the player section up to its "On
 * Walk" line, then walks the object sections by their "[N]" headers. readSectionStart reads the
 * first lines of each section in a layout chosen by its type. The rest of the section is scanned
 * only for a pickup's upDiamonds line. readObjectSummary and parseObjectSummary differ only in
 * where the reader gets its text.
 */
#include "cavesmith/objectsummary.h"

#include "worlddata/textfile.h"
#include "worlddata/valueline.h"

#include <optional>
#include <string_view>

namespace cavesmith {

namespace {

// substr stops at the end of the line, so a line shorter than the prefix compares unequal instead
// of throwing.
bool startsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

// Types whose sections read name, variants, steps, speed, then the first picture.
bool hasVariantLines(const std::string& type) {
    static constexpr std::string_view kTypes[] = {"block", "pickup", "start", "enemy", "amoeba",
                                                  "ally", "growwall_all", "growwall_updown", "growwall",
                                                  "slime", "transformer", "respawn", "umwandler"};
    for (std::string_view known : kTypes)
        if (type == known)
            return true;
    return false;
}

void readNameLine(worlddata::LineReader& in, blamich& object) {
    const std::string line = in.next("the name line");
    object.name = worlddata::valueOf(line);
    // The border mark depends on the key, not the value: the first three characters are compared
    // in lower case, so "BorName" and "borname" both set it.
    object.border = worlddata::toLower(line.substr(0, 3)) == "bor";
}

void skipLines(worlddata::LineReader& in, int count, const char* what) {
    for (int i = 0; i < count; ++i)
        in.next(what);
}

// The section number of a header line, checked against the summary's size.
int headerNumber(const worlddata::LineReader& in, const std::string& line) {
    // The check for '[' comes first, so line[0] is never read on an empty line, and a line without
    // '[' fails without being parsed.
    const std::optional<int> number = line.empty() || line[0] != '[' ? std::nullopt : worlddata::sectionNumber(line);
    // in.fail raises the FileError listed in the header, so *number below is only reached with a
    // value.
    if (!number)
        in.fail("expected an object section header \"[N]\", found \"" + line.substr(0, 40) + "\"");
    if (*number > kHighestSummaryObject)
        in.fail("object number " + std::to_string(*number) + " is above " + std::to_string(kHighestSummaryObject));
    return *number;
}

// Reads one section after its header into `object`.
void readSectionStart(worlddata::LineReader& in, blamich& object) {
    object.type = worlddata::toLower(worlddata::valueOf(in.next("the type line")));
    // An empty section has no name line: the name is fixed, the picture follows the type line
    // directly, and it is never a border.
    if (object.type == "empty") {
        object.name = "Space";
        object.picture = worlddata::valueOf(in.next("the picture line"));
        object.border = false;
    } else if (hasVariantLines(object.type)) {
        readNameLine(in, object);
        skipLines(in, 3, "the variant, step and speed lines");
        object.picture = worlddata::valueOf(in.next("the first picture line"));
    } else if (object.type == "finish" || object.type == "earth") {
        readNameLine(in, object);
        skipLines(in, 2, "the step and speed lines");
        // Any other type keeps an empty name and picture and no border mark, yet it still counts
        // as defined.
        object.picture = worlddata::valueOf(in.next("the first picture line"));
    }
}

ObjectSummary readSummary(worlddata::LineReader& in) {
    ObjectSummary summary;
    // The player section ends with its "On Walk" line; the object sections follow.
    for (;;) {
        // next fails at the end of the file, so a file without "On Walk" throws here.
        const std::string& line = in.next("the \"On Walk\" line that ends the player section");
        if (worlddata::toLower(line.substr(0, 7)) == "on walk")
            break;
    }
    std::optional<std::string> header;
    // A file that ends right after "On Walk" gives a summary with no objects.
    if (!in.atEnd())
        header = in.next("the first object section");
    while (header) {
        const int number = headerNumber(in, *header);
        // The reset ends the outer loop unless the scan below finds another header.
        header.reset();
        blamich* object = nullptr;
        // The section for this number is not read or counted: object stays null, and its lines are
        // skipped up to the next header.
        if (number != kExplodingPlaceholder) {
            object = &summary.objectList[number];
            // A number that appears twice is counted twice, and its later section overwrites the
            // fields read here.
            ++summary.definedCount;
            object->defined = true;
            readSectionStart(in, *object);
            if (object->border)
                summary.borderObject = number;
        }
        // The rest of the section, up to the next header; a pickup's diamond value is found by key.
        while (!in.atEnd()) {
            const std::string line = in.next("a line");
            // Any line starting with '[' ends the section; headerNumber checks it on the next pass
            // of the outer loop.
            if (startsWith(line, "[")) {
                header = line;
                break;
            }
            // The "upDiam" match is case-sensitive, and such lines are ignored for every type but
            // pickup.
            if (object != nullptr && object->type == "pickup" && startsWith(line, "upDiam")) {
                const std::optional<std::int32_t> value = worlddata::parseDecimal(worlddata::valueOf(line));
                if (!value)
                    in.fail("upDiamonds \"" + worlddata::valueOf(line) + "\" is not a number");
                object->upDiamonds = *value;
            }
        }
    }
    return summary;
}

} // namespace

bool ObjectSummary::hasBorder() const {
    // Only 2..149 are checked; a border mark on 0, 1 or a number above 149 does not count, even
    // though borderObject may hold such a number.
    for (int n = 2; n <= kExplodingPlaceholder; ++n)
        if (objectList[n].border)
            return true;
    return false;
}

const std::string& ObjectSummary::nameOf(int object) const {
    static const std::string none;
    // An out-of-range number gets a static empty string, so the returned reference stays valid.
    return object >= 0 && object <= kHighestSummaryObject ? objectList[object].name : none;
}

ObjectSummary readObjectSummary(const std::filesystem::path& mainCfg) {
    worlddata::LineReader in(mainCfg);
    return readSummary(in);
}

ObjectSummary parseObjectSummary(const std::filesystem::path& name, const std::string& text) {
    worlddata::LineReader in(name, text);
    return readSummary(in);
}

} // namespace cavesmith
