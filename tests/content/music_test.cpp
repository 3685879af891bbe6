// The default content's music: every module loads in the player the game uses, a world's
// module answers the game's order jumps as the play sequence expects, the title and ending
// loop, and the notation the scores are written in reads as intended.

#include "content/music/composer.h"
#include "content/music/notation.h"
#include "content/music/worldmusic.h"
#include "content/music/xmmodule.h"
#include "content/sound/loudness.h"

#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

const std::map<std::string, std::vector<std::uint8_t>>& worldModules() {
    static const auto modules = [] {
        std::map<std::string, std::vector<std::uint8_t>> byWorld;
        for (const std::string& world : music::musicWorlds())
            byWorld[world] = music::renderWorldModule(world);
        return byWorld;
    }();
    return modules;
}

// Plays a module in steps of a quarter second, noting where it is after each step.
class Player {
public:
    explicit Player(const std::vector<std::uint8_t>& bytes) : module_(bytes) { module_.set_repeat_count(-1); }
    openmpt::module& module() { return module_; }
    void jump(int order) { module_.set_position_order_row(order, 0); }
    // Plays about `seconds` without noting anything; returns the time played.
    double step(double seconds) {
        std::vector<float> buffer(static_cast<std::size_t>(kRate * seconds) * 2);
        return double(module_.read_interleaved_stereo(kRate, buffer.size() / 2, buffer.data())) / kRate;
    }
    // Loudness in LUFS of the next `seconds`.
    double loudness(double seconds) {
        std::vector<float> buffer(static_cast<std::size_t>(kRate * seconds) * 2);
        const std::size_t frames = module_.read_interleaved_stereo(kRate, buffer.size() / 2, buffer.data());
        buffer.resize(frames * 2);
        return sound::integratedLoudness(buffer, 2, kRate);
    }
    // Peak level in dBFS of the next `seconds` (0 frames read counts as silence).
    double play(double seconds) {
        std::vector<float> buffer(static_cast<std::size_t>(kRate / 4) * 2);
        float peak = 0;
        for (double played = 0; played < seconds; played += 0.25) {
            const std::size_t frames = module_.read_interleaved_stereo(kRate, buffer.size() / 2, buffer.data());
            for (std::size_t i = 0; i < frames * 2; ++i)
                peak = std::max(peak, std::fabs(buffer[i]));
            orders.push_back(module_.get_current_order());
            rows.push_back(module_.get_current_row());
        }
        return peak > 0 ? 20.0 * std::log10(peak) : -200.0;
    }
    std::vector<int> orders, rows;

private:
    openmpt::module module_;
};

TEST(Music, EveryModuleLoadsAsAnXmWithSound) {
    std::map<std::string, std::vector<std::uint8_t>> all = worldModules();
    all["title"] = music::renderTitleModule();
    all["ending"] = music::renderEndingModule();
    ASSERT_EQ(all.size(), 12u);
    for (const auto& [name, bytes] : all) {
        Player player(bytes);
        EXPECT_EQ(player.module().get_metadata("type"), "xm") << name;
        const double peak = player.play(4.0);
        EXPECT_GT(peak, -20.0) << name; // audible
        EXPECT_LT(peak, -0.5) << name;  // and not clipping
    }
}

TEST(Music, RenderingIsRepeatable) {
    EXPECT_EQ(music::renderWorldModule("Tech-World"), worldModules().at("Tech-World"));
    EXPECT_THROW(music::renderWorldModule("Nowhere"), std::out_of_range);
}

// The fastest pace any shipped level uses (the pace value P: 4 fastest .. 20).
int fastestShippedPace() {
    int fastest = 20;
    for (const fs::directory_entry& world : fs::directory_iterator(fs::path(GT_CONTENT_SOURCES) / "levels")) {
        if (!world.is_directory())
            continue;
        for (const fs::directory_entry& level : fs::directory_iterator(world.path())) {
            if (level.path().extension() != ".txt")
                continue;
            std::ifstream in(level.path());
            for (std::string line; std::getline(in, line);)
                if (line.rfind("Pace : ", 0) == 0)
                    fastest = std::min(fastest, std::stoi(line.substr(7)));
        }
    }
    return fastest;
}

TEST(Music, WorldIntroHoldsUntilTheGameJumpsToTheTheme) {
    // From the cave having slid in to the player appearing the game waits P x 40 + 1 ticks of
    // 11 ms and then some for the start explosion: the opening must be over by then.
    const int pace = fastestShippedPace();
    const double shortestWait = (pace * 40 + 1) * 0.011;
    for (const auto& [world, bytes] : worldModules()) {
        Player player(bytes);
        double opening = 0;
        while (player.module().get_current_order() == 0 && opening < 10)
            opening += player.step(0.01);
        EXPECT_LE(opening, shortestWait) << world << ": the opening is cut at pace " << pace;

        // However long the wait (under 10 s at the slowest pace), the hold goes on and the
        // theme does not start by itself.
        const int hold = player.module().get_current_order();
        player.play(8.0);
        EXPECT_GT(player.play(2.0), -24.0) << world << ": the hold has gone quiet";
        for (int order : player.orders)
            EXPECT_EQ(order, hold) << world << ": the intro moved on to order " << order;

        player.jump(1);
        player.play(0.5);
        EXPECT_EQ(player.orders.back(), 1) << world;
    }
}

TEST(Music, IntrosAndThemesOfAllWorldsAreEquallyLoud) {
    // The intro as heard at the standard pace (4.1 s from the cave having slid in), the hold
    // that follows at slower paces, and the theme.
    std::map<std::string, double> loudness;
    for (const auto& [world, bytes] : worldModules()) {
        Player player(bytes);
        loudness[world + " intro"] = player.loudness(4.1);
        loudness[world + " hold"] = player.loudness(4.0);
        player.jump(1);
        loudness[world + " theme"] = player.loudness(20.0);
    }
    const auto [quietest, loudest] = std::minmax_element(
        loudness.begin(), loudness.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 2.0)
        << loudest->first << " " << loudest->second << " LUFS, " << quietest->first << " " << quietest->second;
}

TEST(Music, WorldThemeLoopsWithoutReachingThePhrases) {
    for (const auto& [world, bytes] : worldModules()) {
        Player player(bytes);
        player.jump(1);
        const double peak = player.play(100.0);
        EXPECT_GT(peak, -20.0) << world;
        bool left = false, returned = false;
        for (std::size_t i = 0; i < player.orders.size(); ++i) {
            const int order = player.orders[i];
            EXPECT_TRUE(order == 1 || order >= 6) << world << ": the theme reached order " << order;
            if (order != 1)
                left = true;
            // Back at order 1 after the other parts, or (a one-part theme) at its start again.
            if (order == 1 && (left || (i > 0 && player.rows[i] < player.rows[i - 1])))
                returned = true;
        }
        EXPECT_TRUE(returned) << world << ": the theme does not loop";
        EXPECT_GT(player.play(2.0), -30.0) << world << ": silent after looping";
    }
}

TEST(Music, WorldPhrasesEndInSilenceThatStays) {
    for (const auto& [world, bytes] : worldModules()) {
        for (int order : {2, 3, 4}) {
            Player player(bytes);
            player.play(3.0); // somewhere in the theme, with notes sounding
            player.jump(order);
            EXPECT_GT(player.play(1.0), -30.0) << world << " order " << order << ": the phrase is silent";
            player.play(8.0); // phrases are short: all over within 9 seconds
            EXPECT_EQ(player.module().get_current_order(), 5) << world << " order " << order;
            EXPECT_LT(player.play(3.0), -60.0) << world << " order " << order << ": not quiet";
            EXPECT_EQ(player.module().get_current_order(), 5) << world << " order " << order;
        }
    }
}

TEST(Music, TitleAndEndingLoopFromTheStart) {
    for (const auto& bytes : {music::renderTitleModule(), music::renderEndingModule()}) {
        Player player(bytes);
        const double length = player.module().get_duration_seconds();
        EXPECT_GT(length, 20.0);
        player.play(length + 5.0);
        std::set<int> visited(player.orders.begin(), player.orders.end());
        EXPECT_EQ(static_cast<int>(visited.size()), player.module().get_num_orders());
        EXPECT_EQ(player.orders.back(), 0);
        EXPECT_GT(player.play(2.0), -30.0);
    }
}

TEST(MusicNotation, NotesAndChordsReadAsWritten) {
    const std::map<std::string, int> notes{{"C4", 60}, {"A4", 69}, {"Bb2", 46}, {"F#3", 54}, {"Cb4", 59}, {"B#3", 60}};
    for (const auto& [name, midi] : notes)
        EXPECT_EQ(music::midiNote(name), midi) << name;
    EXPECT_EQ(music::xmNote(60), 49); // XM C-4

    EXPECT_EQ(music::chord("Am"), (music::Chord{9, {0, 3, 7}}));
    EXPECT_EQ(music::chord("Bbmaj7"), (music::Chord{10, {0, 4, 7, 11}}));
    EXPECT_EQ(music::chord("F#m7"), (music::Chord{6, {0, 3, 7, 10}}));
    EXPECT_EQ(music::chord("C#dim"), (music::Chord{1, {0, 3, 6}}));

    for (const char* bad : {"H4", "C", "C#", "C10", ""})
        EXPECT_THROW(music::midiNote(bad), std::invalid_argument) << bad;
    for (const char* bad : {"Cmin", "X", "Am9"})
        EXPECT_THROW(music::chord(bad), std::invalid_argument) << bad;
    EXPECT_THROW(music::xmNote(5), std::invalid_argument);
}

TEST(MusicComposer, TextLinesLandOnTheirRows) {
    using namespace music;
    const XmPattern p = PatternBuilder(1)
                            .chords("C G", 8)
                            .bass("1 5 8 .", 2, 36)
                            .melody(kChLead, kLead, "E5 . ^ G5", 4)
                            .pattern();
    EXPECT_EQ(p.rows, 16);
    // Melody: a note, a hold, a release, a note; each token four rows.
    EXPECT_EQ(p.at(0, kChLead).note, xmNote(76));
    EXPECT_EQ(p.at(0, kChLead).instrument, kLead);
    EXPECT_EQ(p.at(4, kChLead).note, 0);
    EXPECT_EQ(p.at(8, kChLead).note, kKeyOff);
    EXPECT_EQ(p.at(12, kChLead).note, xmNote(79));
    // Bass follows the chord of its row: under C the root C2, the fifth G2, the octave C3;
    // under G the root G2, the fifth D3, the octave G3; "." holds.
    EXPECT_EQ(p.at(0, kChBass).note, xmNote(36));
    EXPECT_EQ(p.at(2, kChBass).note, xmNote(43));
    EXPECT_EQ(p.at(4, kChBass).note, xmNote(48));
    EXPECT_EQ(p.at(8, kChBass).note, xmNote(43));
    EXPECT_EQ(p.at(10, kChBass).note, xmNote(50));
    EXPECT_EQ(p.at(12, kChBass).note, xmNote(55));
    EXPECT_EQ(p.at(14, kChBass).note, 0);
    // Pads: C major and G major voiced close together; the shared G keeps sounding.
    std::multiset<int> first, second;
    for (int channel : {kChPad1, kChPad2, kChPad3}) {
        first.insert(p.at(0, channel).note);
        second.insert(p.at(8, channel).note);
    }
    EXPECT_EQ(first, (std::multiset<int>{xmNote(60), xmNote(64), xmNote(67)}));
    EXPECT_EQ(second.count(0), 1u);
    EXPECT_EQ(second.count(xmNote(62)), 1u);
    EXPECT_EQ(second.count(xmNote(59)), 1u);

    EXPECT_THROW(PatternBuilder(1).bass("1", 4), std::invalid_argument); // no chords yet
    EXPECT_THROW(PatternBuilder(1).melody(kChLead, kLead, "C5 D5 E5 F5 G5", 4), std::invalid_argument);
}

TEST(MusicWriter, RefusesWhatXmCannotHold) {
    music::XmModule module;
    module.channels = 4;
    module.patterns.emplace_back(16, 4);
    module.orders = {0, 1}; // pattern 1 does not exist
    EXPECT_THROW(music::writeXm(module), std::invalid_argument);
    module.orders = {0};
    module.patterns.emplace_back(16, 3); // a pattern of the wrong width
    EXPECT_THROW(music::writeXm(module), std::invalid_argument);
}

} // namespace
