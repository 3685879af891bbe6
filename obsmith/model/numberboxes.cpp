/*
 * Converts between the twelve number-box texts of the Objects page and the object's fields.
 * storeNumberBoxes first cleans every text to digits cut to its box's length, then parses them and
 * writes each value to its field. Some boxes depend on the object's type, and 8-bit fields keep
 * only the low byte. numberBoxTexts goes the other way and shows 8-bit fields as 0 to 255, so text
 * that was stored reads back as the stored value.
 */
#include "obsmith/model/numberboxes.h"

#include <cstdint>

namespace obsmith {

namespace {

using worlddata::ObjectDef;

// Order must follow the NumberBox enum, since entries are indexed by its value; maxLength limits
// digits, so 3 allows at most 999 and 4 at most 9999.
constexpr std::array<NumberBoxInfo, kNumberBoxes> kBoxes = {{
    {"obj_delay", "Delay", 3},
    {"obj_Ratio", "Ratio", 3},
    {"obj_fulltime", "Full Time", 3},
    {"obj_activate", "Activate", 3},
    {"obj_spawn", "Spawn", 3},
    {"obj_closedspawn", "Closed Spawn", 3},
    {"obj_transform", "Transform", 3},
    {"obj_updiamonds", "Up Diamonds", 3},
    {"obj_uplives", "Up Lives", 3},
    {"obj_uptime", "Up Time", 3},
    {"obj_upscore1", "Up Score1", 4},
    {"obj_upscore2", "Up Score2", 4},
}};

// Keeps the low 8 bits as a signed byte: 300 becomes 44, and 200 becomes -56.
std::int8_t lowByte(std::int32_t value) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF)); }
// Reverses the signed view: -56 reads back as 200.
int unsignedByte(std::int8_t value) { return static_cast<std::uint8_t>(value); }

} // namespace

const NumberBoxInfo& numberBoxInfo(NumberBox box) { return kBoxes[static_cast<std::size_t>(box)]; }

std::string digitsOnly(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

NumberTexts storeNumberBoxes(ObjectDef& def, const NumberTexts& texts) {
    NumberTexts cleaned;
    std::array<std::int32_t, kNumberBoxes> values{};
    for (int i = 0; i < kNumberBoxes; ++i) {
        // Cutting to maxLength keeps std::stoi within int range, and cleaning leaves only digits,
        // so the parse cannot fail on a non-empty text.
        cleaned[i] = digitsOnly(texts[i]).substr(0, static_cast<std::size_t>(kBoxes[i].maxLength));
        const bool activate = static_cast<NumberBox>(i) == NumberBox::Activate;
        // An empty "Activate" stores worlddata::kNone; any other empty box stores 0.
        values[i] = cleaned[i].empty() ? (activate ? worlddata::kNone : 0) : std::stoi(cleaned[i]);
    }
    auto value = [&values](NumberBox box) { return values[static_cast<std::size_t>(box)]; };

    def.transformDelay = value(NumberBox::Delay);
    // For types other than amoeba and slime, the "Ratio" value is not stored anywhere.
    if (def.type == worlddata::type::amoeba)
        def.growingRatio = value(NumberBox::Ratio);
    else if (def.type == worlddata::type::slime)
        def.permanibility = lowByte(value(NumberBox::Ratio));
    def.fullNumber = value(NumberBox::FullTime);
    def.activate = value(NumberBox::Activate);
    // Every type gets the low byte in spawn; an amoeba also keeps the full value in openedSpawn,
    // which is what numberBoxTexts shows for it.
    def.spawn = lowByte(value(NumberBox::Spawn));
    if (def.type == worlddata::type::amoeba)
        def.openedSpawn = value(NumberBox::Spawn);
    def.closedSpawn = value(NumberBox::ClosedSpawn);
    def.transform = value(NumberBox::Transform);
    def.upDiamonds = value(NumberBox::UpDiamonds);
    def.upLives = value(NumberBox::UpLives);
    def.upTime = value(NumberBox::UpTime);
    def.upScore1 = value(NumberBox::UpScore1);
    def.upScore2 = value(NumberBox::UpScore2);
    return cleaned;
}

NumberTexts numberBoxTexts(const ObjectDef& def) {
    const bool amoeba = def.type == worlddata::type::amoeba;
    const bool slime = def.type == worlddata::type::slime;
    auto text = [](std::int32_t value) { return std::to_string(value); };
    NumberTexts texts;
    texts[static_cast<std::size_t>(NumberBox::Delay)] = text(def.transformDelay);
    // Slimes read their permeability as unsigned; every other type shows growingRatio.
    texts[static_cast<std::size_t>(NumberBox::Ratio)] = text(slime ? unsignedByte(def.permanibility) : def.growingRatio);
    texts[static_cast<std::size_t>(NumberBox::FullTime)] = text(def.fullNumber);
    texts[static_cast<std::size_t>(NumberBox::Activate)] = text(def.activate);
    // An amoeba shows openedSpawn because spawn holds only the low byte of what was typed.
    texts[static_cast<std::size_t>(NumberBox::Spawn)] = text(amoeba ? def.openedSpawn : unsignedByte(def.spawn));
    texts[static_cast<std::size_t>(NumberBox::ClosedSpawn)] = text(def.closedSpawn);
    texts[static_cast<std::size_t>(NumberBox::Transform)] = text(def.transform);
    texts[static_cast<std::size_t>(NumberBox::UpDiamonds)] = text(def.upDiamonds);
    texts[static_cast<std::size_t>(NumberBox::UpLives)] = text(def.upLives);
    texts[static_cast<std::size_t>(NumberBox::UpTime)] = text(def.upTime);
    texts[static_cast<std::size_t>(NumberBox::UpScore1)] = text(def.upScore1);
    texts[static_cast<std::size_t>(NumberBox::UpScore2)] = text(def.upScore2);
    return texts;
}

} // namespace obsmith
