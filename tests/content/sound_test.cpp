// The default content's sound effects: every world has every sound the content names, as
// valid waves at a common loudness and sensible lengths, rendered the same way every time.

#include "content/sound/loudness.h"
#include "content/sound/signal.h"
#include "content/sound/soundcatalogue.h"
#include "content/sound/soundtheme.h"
#include "content/sound/worldsounds.h"
#include "worlddata/wavefile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using sound::NamedWave;

// Every world's sounds, rendered once for all tests.
const std::map<std::string, std::vector<NamedWave>>& allWorldSounds() {
    // The lambda runs only once, on the first call, because it initialises a function-local
    // static. Every later call from any test returns the same map, so all tests see one set of
    // rendered waves.
    static const auto sounds = [] {
        std::map<std::string, std::vector<NamedWave>> byWorld;
        for (const sound::SoundTheme& theme : sound::soundThemes())
            byWorld[theme.world] = sound::renderWorldSounds(theme);
        return byWorld;
    }();
    return sounds;
}

// A parsed wave header together with its samples, decoded to signed 16-bit values. Every measure
// below reads these values, and an empty values vector gives zero seconds.
struct Samples {
    worlddata::WaveInfo info;
    std::vector<int> values;
    double seconds() const { return double(values.size()) / info.sampleRate; }
    double peakDb() const {
        int peak = 0;
        for (int v : values)
            peak = std::max(peak, std::abs(v));
        // Peak in dB relative to 32768: a peak of 23197 gives 20 * log10(0.708), about -3 dB. A
        // silent wave is clamped to a peak of 1, which gives about -90.3 dB instead of minus
        // infinity.
        return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
    }
    // The loudness of its loudest 100 ms in LUFS.
    double loudestMoment() const {
        // Each sample is scaled into the range -1 to just under 1 by dividing by 32768 before the
        // 0.1-second window is measured.
        std::vector<float> samples;
        for (int v : values)
            samples.push_back(v / 32768.0f);
        return sound::loudestWindow(samples, 1, static_cast<int>(info.sampleRate), 0.1);
    }
    // Sign changes per second where the sound is loud (above a quarter of its peak): a rough
    // measure of its pitch.
    double loudCrossingsPerSecond() const {
        // Starting the peak at 1 makes the quarter-peak threshold 0 for a silent wave, so every
        // frame of it then counts as loud.
        int peak = 1;
        for (int v : values)
            peak = std::max(peak, std::abs(v));
        int crossings = 0, loudFrames = 0, previous = 0;
        for (int v : values) {
            // Quiet frames are skipped without updating previous, so a crossing is counted between
            // consecutive loud frames even across a quiet gap.
            if (std::abs(v) < peak / 4)
                continue;
            ++loudFrames;
            // Because previous starts at 0, a first loud frame that is negative counts as one
            // crossing.
            crossings += (previous < 0) != (v < 0);
            previous = v;
        }
        // The count becomes a per-second rate over loud frames only: 10 crossings in 441 loud
        // frames at 44100 Hz give 1000 per second. The max guards against dividing by zero.
        return crossings * double(info.sampleRate) / std::max(loudFrames, 1);
    }
};

Samples decode(const NamedWave& wave) {
    Samples s{worlddata::parseWave(wave.wave), {}};
    // Samples are read as little-endian pairs from the data chunk. The at + 1 bound drops a
    // trailing odd byte instead of reading past the chunk.
    for (std::size_t at = s.info.dataOffset; at + 1 < s.info.dataOffset + s.info.dataSize; at += 2)
        s.values.push_back(std::int16_t(wave.wave[at] | wave.wave[at + 1] << 8));
    return s;
}

const NamedWave& find(const std::vector<NamedWave>& waves, const std::string& name) {
    for (const NamedWave& w : waves)
        if (w.name == name)
            return w;
    // Throwing with the name makes a missing sound fail the test that asked for it, with that name
    // in the report.
    throw std::out_of_range(name);
}

TEST(WorldSounds, EveryMainWorldAndTheBonusWorldsHaveATheme) {
    for (const char* world : {"Classic-World", "Frozen-Times", "Micro-Cosmos", "SubDives", "Doomed-Chambers",
                              "Tech-World", "Scary-Undergrounds", "AllYourSpaceBase", "Volcano-Grounds",
                              "MasterCaves", "Bonus"})
        EXPECT_NO_THROW(sound::soundTheme(world)) << world;
    // An unknown world must throw std::out_of_range and must not fall back to some theme.
    EXPECT_THROW(sound::soundTheme("Nowhere"), std::out_of_range);
}

TEST(WorldSounds, EveryWorldHasEveryRequiredSoundOnce) {
    std::vector<std::string> required{"timeup", "enough", "extralife", "start", "finish", "torzu", "torlauf",
                                      "explosion1", "explosion2", "explosion3", "bonus1", "transformer1",
                                      "amoeba_closed1", "amoeba_opened1"};
    // The countdown sounds time1 to time9 are required as well.
    for (int n = 1; n <= 9; ++n)
        required.push_back("time" + std::to_string(n));
    // Families with variants: every variant up to the count the object events will name.
    const std::map<std::string, int> families{
        {"dig", 4},     {"walk", 4},   {"push", 3},        {"boulder_roll", 3}, {"boulder_land", 4},
        {"gem_roll", 3}, {"gem_land", 4}, {"collect", 3},   {"amoeba", 2},       {"amoeba_grow", 2},
        {"wall_grow", 2}, {"slime", 2}, {"transform", 2},   {"spawn", 2}};
    for (const auto& [base, variants] : families) {
        // The variant count comes from the role of variant 1 in the alphabetically first world of
        // the map. It must equal this table, so the table and soundFamily cannot drift apart.
        EXPECT_EQ(sound::soundFamily(find(allWorldSounds().begin()->second, base + "1").role).variants, variants)
            << base;
        for (int v = 1; v <= variants; ++v)
            required.push_back(base + std::to_string(v));
    }
    for (const auto& [world, waves] : allWorldSounds()) {
        // A multiset is used instead of a set, so a name rendered twice counts 2 and fails the
        // exactly-once check.
        std::multiset<std::string> names;
        for (const NamedWave& w : waves)
            names.insert(w.name);
        for (const std::string& name : required)
            EXPECT_EQ(names.count(name), 1u) << world << ": " << name;
    }
    EXPECT_EQ(sound::countdownSoundName(7), "time7");
}

TEST(WorldSounds, WavesAreMono16BitAtTheCommonLoudnessAndSensiblyLong) {
    auto check = [](const std::string& where, const NamedWave& w) {
        const Samples s = decode(w);
        EXPECT_EQ(s.info.formatTag, worlddata::kWaveFormatPcm) << where;
        EXPECT_EQ(s.info.channels, 1) << where;
        EXPECT_EQ(s.info.sampleRate, 44100u) << where;
        EXPECT_EQ(s.info.bitsPerSample, 16) << where;
        // Every effect is equally loud; one that would peak too high at that loudness is
        // turned down to the highest peak instead.
        const double loudness = s.loudestMoment();
        EXPECT_LE(s.peakDb(), -2.9) << where;
        // The tolerance depends on the peak. A wave peaking above -3.2 dB may have been turned
        // down, so its loudness may be up to 6 below the target. Any other wave must be within 0.2
        // of it.
        EXPECT_NEAR(loudness, sound::kEffectLoudness, s.peakDb() > -3.2 ? 6.0 : 0.2) << where;
        EXPECT_LE(loudness, sound::kEffectLoudness + 0.2) << where;
        EXPECT_GE(s.seconds(), 0.03) << where;
        EXPECT_LE(s.seconds(), 2.0) << where;
        // The quiet ends: no click when a sound starts or stops.
        EXPECT_LT(std::abs(s.values.front()), 300) << where;
        EXPECT_LT(std::abs(s.values.back()), 300) << where;
        const std::set<sound::SoundRole> everyStep{sound::SoundRole::Dig, sound::SoundRole::Walk,
                                                   sound::SoundRole::Push, sound::SoundRole::BoulderRoll,
                                                   sound::SoundRole::BoulderLand, sound::SoundRole::GemRoll,
                                                   sound::SoundRole::GemLand, sound::SoundRole::Collect,
                                                   sound::SoundRole::TimeCountdown};
        if (everyStep.count(w.role)) { // heard in nearly every step: they must stay short
            EXPECT_LE(s.seconds(), 0.4) << where;
        }
        if (w.role == sound::SoundRole::GateMove) { // the gate slides for about a second
            EXPECT_NEAR(s.seconds(), 1.0, 0.3) << where;
        }
    };
    for (const auto& [world, waves] : allWorldSounds())
        for (const NamedWave& w : waves)
            check(world + ": " + w.name, w);
    // The game-wide sounds must meet the same format, loudness and length rules as every world's
    // sounds.
    for (const NamedWave& w : sound::renderGameSounds())
        check("data: " + w.name, w);
}

TEST(WorldSounds, GameSoundsAreTheTitleAndEndingFiles) {
    std::set<std::string> names;
    for (const NamedWave& w : sound::renderGameSounds())
        names.insert(w.name);
    EXPECT_EQ(names, (std::set<std::string>{"bong", "click", "select"}));
}

TEST(WorldSounds, RenderingIsRepeatableAndVariantsAndWorldsDiffer) {
    const std::vector<NamedWave> again = sound::renderWorldSounds(sound::soundTheme("Frozen-Times"));
    const std::vector<NamedWave>& first = allWorldSounds().at("Frozen-Times");
    // Rendering Frozen-Times a second time must give byte-identical waves, in the same order as
    // the cached render.
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(again[i].wave, first[i].wave) << first[i].name;

    const auto& classic = allWorldSounds().at("Classic-World");
    EXPECT_NE(find(classic, "dig1").wave, find(classic, "dig2").wave);
    EXPECT_NE(find(classic, "boulder_land1").wave, find(classic, "boulder_land4").wave);
    // The same sound must also differ between two worlds, not only between the variants within one
    // world.
    EXPECT_NE(find(classic, "dig1").wave, find(first, "dig1").wave);
}

TEST(WorldSounds, CountdownGetsMoreUrgentAsTimeRunsOut) {
    const auto& waves = allWorldSounds().at("Classic-World");
    // More crossings per second means a higher pitch, so time1 must have at least 1.3 times the
    // rate of time9.
    EXPECT_GT(decode(find(waves, "time1")).loudCrossingsPerSecond(),
              decode(find(waves, "time9")).loudCrossingsPerSecond() * 1.3);
}

} // namespace
