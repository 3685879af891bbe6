/*
 * Reads and writes a world's object file, a text file of "Key : value" lines. The world sections
 * and then one "[n]" section per object follow a single key sequence, written once as templates
 * (worldSections, objectKeys, pictureLines). That sequence runs either with KeyReader, which fills
 * a WorldObjects from consecutive lines, or with KeyWriter, which emits the lines. Reading takes
 * lines by position rather than by key, so the order inside these templates is the file format.
 * Counts that size picture tables are range-checked on both sides, and saving builds the whole
 * text before handing it to writeFileAtomically.
 */
#include "worlddata/objectfile.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"
#include "worlddata/valueline.h"

#include <system_error>

namespace worlddata {

namespace fs = std::filesystem;

namespace {

// The writer cuts every text to this length, and readText is given the same limit.
constexpr std::size_t kMaxTextLength = 255; // every name of the record is a 255-character field
constexpr int kBackgroundPictures = 10;
constexpr int kDigPictures = 3;
constexpr int kExplosionSteps = 6;

std::string cut(const std::string& text) { return text.substr(0, kMaxTextLength); }

// Keeps error messages short: a 100-character line appears as its first 40 characters followed by
// "...", while a line of 40 or fewer appears whole.
std::string shortQuote(const std::string& line) {
    return "\"" + (line.size() > 40 ? line.substr(0, 40) + "..." : line) + "\"";
}

// The reader and the writer walk the same key sequences below; KeyReader fills the record
// from the next lines (keys are not compared, lines are taken by position), KeyWriter writes
// the record's lines. Keys are given without the " : " that separates them from the value.
class KeyReader {
public:
    explicit KeyReader(LineReader& in) : in_(in) {}

    // Consumes one line; its content is not compared with the header text.
    void header(const std::string& text) { in_.next(text.c_str()); }
    void text(const std::string& key, std::string& value) { value = readText(in_, key.c_str(), kMaxTextLength); }
    void flag(const std::string& key, bool& value) { value = readYes(in_, key.c_str()); }
    void number(const std::string& key, std::int32_t& value) { value = readInt(in_, key.c_str()); }
    void number(const std::string& key, std::int8_t& value) { value = readInt8(in_, key.c_str()); }

    // A count that sizes a picture table: more than `most` would run past the table.
    template <class T>
    void count(const std::string& key, T& value, int most) {
        // Reads first and then checks, so an Ani_Steps of 16 fails as "Ani_Steps: 16 is more than
        // 15" before pictureLines could index step 16. Zero and negative values pass here, and
        // pictureLines reads no picture lines for them.
        number(key, value);
        if (value > most)
            in_.fail(key + ": " + std::to_string(value) + " is more than " + std::to_string(most));
    }

    void event(const std::string& key, EventSlot& slot) {
        std::string value = eventValue(key, slot);
        std::string variants = listField(value, 3);
        // The code takes "-999" from listField to mean the third field is absent.
        if (variants == "-999")
            in_.fail(key + ": the variant count (third field) is missing");
        auto parsed = parseDecimal(variants);
        if (!parsed)
            in_.fail(key + ": variant count '" + variants + "' is not a whole number");
        // Only the low 8 bits are kept and then read as signed: 3 stays 3, 200 becomes -56 and 300
        // becomes 44.
        slot.variants = static_cast<std::int8_t>(static_cast<std::uint8_t>(*parsed & 0xFF));
    }
    // "On Start" and "On Finish" carry two fields; "On Through Under" has a third field that is
    // always 1 and is not read.
    void eventTwoFields(const std::string& key, EventSlot& slot) { eventValue(key, slot); }
    void eventFixedOne(const std::string& key, EventSlot& slot) { eventValue(key, slot); }

    // The name line of a block marks the world's border when it starts with "bor" in any case,
    // which is how "BorName : " is recognised.
    void name(ObjectDef& def) {
        // The whole line is kept so that its first three characters can be tested; valueOf gives
        // the part after the separator.
        const std::string& line = in_.next("Name");
        def.name = cut(valueOf(line));
        // def.type was set by readObject before the keys were read, so only blocks can become
        // borders. "BorName : Wall" marks one, while "Name : Border" does not, since that line
        // starts with "Nam".
        if (def.type == type::block && toLower(line.substr(0, 3)) == "bor")
            def.border = true;
    }

private:
    std::string eventValue(const std::string& key, EventSlot& slot) {
        // Fields 1 and 2 are the effect and the sound, each cut to 255 characters; the whole value
        // is returned so that event can take the third field.
        std::string value = valueOf(in_.next(key.c_str()));
        slot.effect = cut(listField(value, 1));
        slot.sound = cut(listField(value, 2));
        return value;
    }

    LineReader& in_;
};

class KeyWriter {
public:
    explicit KeyWriter(LineWriter& out) : out_(out) {}

    void header(const std::string& text) {
        // Remembered so that a count error can name the section, as in "cannot save [12]:
        // Ani_Steps 20 is more than 15".
        section_ = text;
        out_.line(text);
    }
    void text(const std::string& key, const std::string& value) { out_.line(key + " : " + cut(value)); }
    // Booleans are written as "yes" or "no" for readYes to read back.
    void flag(const std::string& key, bool value) { out_.line(key + (value ? " : yes" : " : no")); }
    void number(const std::string& key, std::int32_t value) { out_.line(key + " : " + std::to_string(value)); }
    // 8-bit fields are written signed, so a stored 148 is "-108".
    void number(const std::string& key, std::int8_t value) { number(key, std::int32_t{value}); }

    template <class T>
    void count(const std::string& key, T value, int most) {
        // The throw comes before the line is written and aborts objectFileText, so no partial text
        // reaches the file.
        if (value > most)
            throw FileError("main.cfg", "cannot save " + section_ + ": " + key + " " + std::to_string(value) +
                                            " is more than " + std::to_string(most));
        number(key, value);
    }

    void event(const std::string& key, const EventSlot& slot) {
        // For effect "boom", sound "bang" and 2 variants, this writes "On Fallhit : boom;bang;2;";
        // int{} makes the 8-bit count print as a number, not as a character.
        out_.line(key + " : " + fields(slot) + std::to_string(int{slot.variants}) + ";");
    }
    void eventTwoFields(const std::string& key, const EventSlot& slot) { out_.line(key + " : " + fields(slot)); }
    // Writes the constant third field that the reader does not read.
    void eventFixedOne(const std::string& key, const EventSlot& slot) { out_.line(key + " : " + fields(slot) + "1;"); }

    void name(const ObjectDef& def) {
        // Only blocks are written as borders, matching the reader, which sets border only for
        // blocks.
        bool border = def.type == type::block && def.border;
        text(border ? "BorName" : "Name", def.name);
    }

private:
    static std::string fields(const EventSlot& slot) { return cut(slot.effect) + ";" + cut(slot.sound) + ";"; }

    LineWriter& out_;
    std::string section_;
};

// Picture lines "Ani_Pic" + v + " (" + s + ")", variant outer and step inner; single-variant
// animations leave out the variant number. Nothing is written or read unless both counts are
// at least 1.
template <class Io, class Table>
void pictureLines(Io& io, const std::string& prefix, Table& table, int variants, int steps, bool numbered) {
    // A count of zero or less writes and reads nothing, so the table keeps its defaults.
    if (variants < 1 || steps < 1)
        return;
    for (int v = 1; v <= variants; ++v)
        for (int s = 1; s <= steps; ++s)
            io.text(prefix + (numbered ? std::to_string(v) : "") + " (" + std::to_string(s) + ")", table[v][s]);
}

template <class Io, class World>
void worldSections(Io& io, World& world) {
    // World is const WorldObjects when writing and WorldObjects when reading, so the same calls
    // either emit or fill each field.
    io.header("[Explosion]");
    for (int t = 1; t <= 3; ++t)
        for (int s = 1; s <= kExplosionSteps; ++s)
            io.text("Exp" + std::to_string(t) + " Ani(0" + std::to_string(s) + ")", world.explosion.pictures[t][s]);
    for (int t = 1; t <= 3; ++t)
        io.text("Exp" + std::to_string(t) + " Sound", world.explosion.sounds[t]);

    auto& hud = world.hudSection;
    io.header("[HUD]");
    io.text("LiveUp", hud.liveUp);
    io.text("Enough Diamonds Sound", hud.enoughDiamondsSound);
    io.text("Diamonds", hud.diamonds);
    io.text("Lives", hud.lives);
    io.text("Time", hud.time);
    io.text("Cave", hud.cave);
    io.text("Timeup", hud.timeup);
    for (int i = 0; i <= 9; ++i)
        io.text("Number " + std::to_string(i), hud.numbers[i]);
    // Index 10 holds the separator picture, under the key "Number \" with a single backslash.
    io.text("Number \\", hud.numbers[10]);
    for (int i = 1; i <= 9; ++i)
        io.text("Time " + std::to_string(i), hud.timeSounds[i]);

    auto& background = world.background;
    io.header("[Background]");
    // Checked before the BG loop so that it never goes past pictures[10].
    io.count("Ani_Steps", background.aniSteps, kBackgroundPictures);
    io.number("Ani_Speed", background.aniSpeed);
    for (int i = 1; i <= background.aniSteps; ++i)
        io.text("BG " + std::to_string(i), background.pictures[i]);

    static const char* const kPlayerRows[kPlayerAnimations] = {
        "Run Left",   "Run Right",   "Run Up",   "Run Down", "Stand Left", "Stand Right", "Stand Up",  "Stand Down",
        "Bored",      "Dig Left",    "Dig Right", "Dig Up",  "Dig Down",   "Push Left",   "Push Right"};
    io.header("[Player]");
    // Row lengths come from kPlayerAnimationLength, giving "Bored 1".."Bored 8" but "Stand Left
    // 1".."Stand Left 3".
    for (int row = 0; row < kPlayerAnimations; ++row)
        for (int i = 1; i <= kPlayerAnimationLength[row]; ++i)
            io.text(std::string(kPlayerRows[row]) + " " + std::to_string(i), world.player.pictures[row][i]);
    // On Push comes before On Walk in the file, whatever the field order in spieler.
    io.event("On Push", world.player.onPush);
    io.event("On Walk", world.player.onWalk);
}

template <class Io, class Def>
void destroyableKeys(Io& io, Def& def) {
    io.flag("Destroyable Exp1", def.destroyableExp1);
    io.flag("Destroyable Exp2", def.destroyableExp2);
    io.flag("Destroyable Exp3", def.destroyableExp3);
}

bool isKnownType(const std::string& t) {
    // The player type is not in this list, so an object of that or any other unlisted type gets no
    // key lines and keeps its defaults.
    for (const char* known : {type::empty, type::start, type::finish, type::earth, type::block, type::pickup,
                              type::enemy, type::amoeba, type::ally, type::growwall, type::growwallUpDown,
                              type::growwallAll, type::slime, type::transformer, type::respawn, type::umwandler})
        if (t == known)
            return true;
    return false;
}

// The key lines of an object section after its type line, in the order of its type. An
// unknown type has no further lines.
template <class Io, class Def>
void objectKeys(Io& io, Def& d) {
    // The type is already set from the Type line, so reading and writing take the same branch.
    const std::string& t = d.type;
    if (!isKnownType(t))
        return;
    if (t == type::empty) {
        io.text("Picture", d.aniPic[1][1]);
        return;
    }
    // These types have no Ani_Var line; readObject forces aniVar to 1, and the table uses row 1
    // only.
    if (t == type::finish || t == type::earth) { // one variant, no "Ani_Var" line
        io.name(d);
        io.count("Ani_Steps", d.aniSteps, kMaxAniSteps);
        io.number("Ani_Speed", d.aniSpeed);
        pictureLines(io, "Ani_Pic", d.aniPic, 1, d.aniSteps, false);
        if (t == type::finish) {
            io.count("Open Ani_Steps", d.openAniSteps, kMaxAniSteps);
            io.number("Open Ani_Speed", d.openAniSpeed);
            pictureLines(io, "Open Ani_Pic", d.openAniPic, 1, d.openAniSteps, false);
            io.eventTwoFields("On Finish", d.onFinish);
            return;
        }
        // Only pictures 1..3 of each dig row appear in the file.
        auto digLines = [&io](const std::string& key, auto& row) {
            for (int i = 1; i <= kDigPictures; ++i)
                io.text(key + " " + std::to_string(i), row[i]);
        };
        digLines("Picleft", d.picleft);
        digLines("Picright", d.picright);
        digLines("Picup", d.picup);
        digLines("Picdown", d.picdown);
        io.event("On Dig", d.onDig);
        return;
    }

    io.name(d);
    // Ani_Var up to 10 and Ani_Steps up to 15 stay within the 11 x 16 picture table, whose index 0
    // is unused.
    io.count("Ani_Var", d.aniVar, kMaxAniVariants);
    io.count("Ani_Steps", d.aniSteps, kMaxAniSteps);
    io.number("Ani_Speed", d.aniSpeed);
    pictureLines(io, "Ani_Pic", d.aniPic, d.aniVar, d.aniSteps, true);

    if (t == type::start) {
        io.eventTwoFields("On Start", d.onStart);
    } else if (t == type::block) {
        io.flag("Can Fall", d.canFall);
        io.flag("Side Fall", d.sideFall);
        io.text("Fall Type", d.fallType);
        io.flag("Pushable", d.pushable);
        io.number("Heavyness", d.heavyness);
        io.flag("Death on Contact", d.deathOnContact);
        io.flag("Death on Headbut", d.deathOnHeadbut);
        io.number("Transform", d.transform);
        destroyableKeys(io, d);
        io.flag("Explosive", d.explosive);
        io.flag("On Fall", d.onFall);
        io.number("Explosion Type", d.explosionType);
        io.number("Radius", d.radius);
        io.number("Spawn", d.spawn);
        io.event("On Fallhit", d.onFallhit);
        io.event("On Push", d.onPush);
    } else if (t == type::pickup) {
        io.flag("Can Fall", d.canFall);
        io.flag("Side Fall", d.sideFall);
        io.text("Fall Type", d.fallType);
        io.flag("Death on Headbut", d.deathOnHeadbut);
        io.number("Transform", d.transform);
        destroyableKeys(io, d);
        io.flag("Explosive", d.explosive);
        io.flag("On Fall", d.onFall);
        io.number("Explosion Type", d.explosionType);
        io.number("Radius", d.radius);
        io.number("Spawn", d.spawn);
        io.event("On Fallhit", d.onFallhit);
        io.event("On Collect", d.onCollect);
        io.number("upDiamonds", d.upDiamonds);
        io.number("upLives", d.upLives);
        io.number("upTime", d.upTime);
        io.number("upScore1", d.upScore1);
        io.number("upScore2", d.upScore2);
        io.number("Activate", d.activate);
    } else if (t == type::enemy) {
        io.number("Transform", d.transform);
        destroyableKeys(io, d);
        io.number("Explosion Type", d.explosionType);
        io.number("Radius", d.radius);
        io.number("Spawn", d.spawn);
        io.text("Moving Type", d.movingType);
    } else if (t == type::amoeba) {
        io.flag("Death on Contact", d.deathOnContact);
        io.flag("Explosive", d.explosive);
        io.number("Growing Ratio", d.growingRatio);
        io.number("Full Number", d.fullNumber);
        io.number("Opened Spawn", d.openedSpawn);
        io.number("Closed Spawn", d.closedSpawn);
        io.event("On Exist", d.onExist);
        io.event("On Grow", d.onGrow);
        io.event("On Closed", d.onClosed);
        io.event("On Opened", d.onOpened);
        destroyableKeys(io, d);
    } else if (t == type::ally) {
        io.flag("Explosive", d.explosive);
        io.number("Explosion Type", d.explosionType);
        io.number("Radius", d.radius);
        io.number("Spawn", d.spawn);
        destroyableKeys(io, d);
    } else if (t == type::growwall || t == type::growwallUpDown || t == type::growwallAll) {
        io.flag("Death on Contact", d.deathOnContact);
        io.flag("Explosive", d.explosive);
        destroyableKeys(io, d);
        io.event("On Grow", d.onGrow);
    } else if (t == type::slime) {
        io.flag("Death on Contact", d.deathOnContact);
        io.flag("Explosive", d.explosive);
        io.number("Permanibility", d.permanibility);
        destroyableKeys(io, d);
        io.event("On Through Above", d.onThroughAbove);
        io.eventFixedOne("On Through Under", d.onThroughUnder);
    } else if (t == type::transformer) {
        io.count("Open Ani_Steps", d.openAniSteps, kMaxAniSteps);
        io.number("Open Ani_Speed", d.openAniSpeed);
        // The open pictures use the main animation's variant count, since there is no Open Ani_Var
        // line.
        pictureLines(io, "Open Ani_Pic", d.openAniPic, d.aniVar, d.openAniSteps, true);
        io.flag("Death on Contact", d.deathOnContact);
        destroyableKeys(io, d);
        io.flag("Active on Fall", d.activeOnFall);
        io.flag("Active on Pickup", d.activeOnPickup);
        io.number("Transform Delay", d.transformDelay);
        io.event("On Through Above", d.onThroughAbove);
        io.event("On On", d.onOn);
    } else if (t == type::respawn) {
        io.flag("Death on Contact", d.deathOnContact);
        destroyableKeys(io, d);
        io.number("Spawn", d.spawn);
        io.event("On Spawn", d.onSpawn);
    } else if (t == type::umwandler) {
        io.flag("Death on Contact", d.deathOnContact);
        destroyableKeys(io, d);
        io.event("On Spawn", d.onSpawn);
    }
}

void setDestroyable(ObjectDef& def, bool value) {
    def.destroyableExp1 = def.destroyableExp2 = def.destroyableExp3 = value;
}

// One object section: the type line, the keys of the type, and the fixed values some types
// take on reading.
void readObject(LineReader& in, KeyReader& reader, ObjectDef& def) {
    // Types are lowercased so that "Block" and "BLOCK" both match the constants in type.
    def.type = toLower(readText(in, "Type", kMaxTextLength));
    const std::string& t = def.type;
    // These types carry no Side Fall line, so the value set here before the keys are read remains.
    if (t == type::start || t == type::finish || t == type::earth || t == type::enemy)
        def.sideFall = false;
    if (t == type::finish || t == type::earth)
        def.aniVar = 1;

    objectKeys(reader, def);

    // Applied after the keys, so these values override anything read: an empty object ends with
    // one step, one variant, speed 20 and destroyable by all three explosions.
    if (t == type::empty) {
        def.aniSteps = 1;
        def.aniVar = 1;
        def.aniSpeed = 20;
        setDestroyable(def, true);
    } else if (t == type::start || t == type::finish) {
        setDestroyable(def, false);
    } else if (t == type::earth) {
        setDestroyable(def, true);
    }
    // Every section read marks its number as in use, even one of an unknown type.
    def.exists = true;
}

WorldObjects readObjects(LineReader& in) {
    // Starts from the constructor defaults, so keys a type does not carry keep those values.
    WorldObjects world;
    KeyReader reader(in);
    worldSections(reader, world);
    // The object sections decide which numbers are in use; the start object keeps its flag.
    for (int n = kObjectFinish; n <= kMaxObjectNumber; ++n)
        world.objects[n].exists = world.objects[n].border = false;
    // Sections may come in any order, and section 0 is accepted too; a repeated number is read
    // again into the same definition, over what the earlier section set.
    while (!in.atEnd()) {
        int number = readSectionHeader(in, kMaxObjectNumber);
        readObject(in, reader, world.objects[number]);
    }
    return world;
}

} // namespace

int readSectionHeader(LineReader& in, int highest) {
    const std::string& line = in.next("section header");
    // "[" + one to three digits + "]"; within that shape the header rule's character
    // positions find the digits.
    std::optional<int> number;
    // Lengths 3 to 5 cover "[7]", "[42]" and "[148]"; any other shape never reaches sectionNumber.
    if (line.size() >= 3 && line.size() <= 5 && line.front() == '[' && line.back() == ']')
        number = sectionNumber(line);
    if (!number)
        in.fail("expected a section header \"[number]\", found " + shortQuote(line));
    // Checked so the caller can index objects[number] directly; readObjects passes 148.
    if (*number > highest)
        in.fail("section number " + std::to_string(*number) + " is above " + std::to_string(highest));
    return *number;
}

WorldObjects loadObjectFile(const fs::path& file) {
    std::error_code ec;
    // A missing file yields the defaults; if the existence check itself fails, ec is set and the
    // code goes on to LineReader rather than treating the file as absent.
    if (!fs::exists(file, ec) && !ec)
        return WorldObjects();
    LineReader in(file);
    return readObjects(in);
}

WorldObjects parseObjectFile(const fs::path& name, const std::string& text) {
    // Runs text already in memory through the same readObjects as loadObjectFile.
    LineReader in(name, text);
    return readObjects(in);
}

std::string objectFileText(const WorldObjects& world) {
    LineWriter out;
    KeyWriter writer(out);
    worldSections(writer, world);
    // Section 0 is written with these fixed lines whatever objects[0] holds, which is why the loop
    // starts at 1.
    out.line("[0]");
    out.line("Type : Empty");
    out.line("Picture : blank");
    for (int n = 1; n <= kMaxObjectNumber; ++n) {
        const ObjectDef& def = world.objects[n];
        // Objects not marked as existing get no section in the file.
        if (!def.exists)
            continue;
        writer.header("[" + std::to_string(n) + "]");
        writer.text("Type", def.type);
        // This is the same objectKeys call the reader makes, with KeyWriter in place of KeyReader,
        // so the lines come out in the order the reader takes them.
        objectKeys(writer, def);
    }
    return out.text();
}

void saveObjectFile(const fs::path& file, const WorldObjects& world) {
    // The text is complete before writing starts, so a count error from KeyWriter leaves the
    // existing file as it was.
    writeFileAtomically(file, objectFileText(world));
}

} // namespace worlddata
