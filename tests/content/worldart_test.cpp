/*
 * Checks the art catalogue and the pictures art::renderWorldArt draws for each main world theme
 * plus the bonus theme. The fixture renders every theme once per suite into a heap vector that
 * tests read through worlds_. Each rendered world pairs its picture list with a name index
 * pointing into that list. The tests check picture order and size against the catalogue, use of
 * the key colour, differences between steps and worlds, repeatable rendering, brightness
 * separation, and the scene pictures.
 */
#include "content/art/artcatalogue.h"
#include "content/art/readability.h"
#include "content/art/worldart.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using art::ArtRole;

// All eleven themes rendered once for the whole suite.
class WorldArtTest : public testing::Test {
protected:
    struct World {
        art::WorldTheme theme;
        std::vector<art::NamedPicture> pictures;
        // These are pointers into this World's own pictures vector. They are filled only after
        // every World is pushed, so no later push_back can leave them pointing at moved pictures.
        std::map<std::string, const worlddata::Picture*> byName;
    };

    static void SetUpTestSuite()
    {
        // The vector lives on the heap across all tests of the suite and is freed in
        // TearDownTestSuite, because static members outlive each fixture instance.
        worlds_ = new std::vector<World>;
        std::vector<art::WorldTheme> themes = art::mainWorldThemes();
        // The bonus theme is appended after the main themes, so worlds_ follows the order of
        // art::mainWorldThemes with the bonus world last.
        themes.push_back(art::bonusWorldTheme());
        for (const art::WorldTheme& theme : themes)
            worlds_->push_back({theme, art::renderWorldArt(theme), {}});
        for (World& w : *worlds_)
            for (const art::NamedPicture& p : w.pictures)
                w.byName[p.name] = &p.picture;
    }
    static void TearDownTestSuite()
    {
        delete worlds_;
        worlds_ = nullptr;
    }

    static std::vector<World>* worlds_;
};

std::vector<WorldArtTest::World>* WorldArtTest::worlds_ = nullptr;

// Only pixels exactly equal to the key colour are counted; these are the pixels the tests below
// treat as see-through.
int keyPixels(const worlddata::Picture& p)
{
    int n = 0;
    for (std::uint32_t c : p.pixels)
        n += c == worlddata::kMagenta;
    return n;
}

// A drawn pixel a viewer would take for the key colour, or that equals it in 16-bit colour.
bool isFringe(std::uint32_t c)
{
    int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    // The sum is the distance from pure magenta over the three channels: 0xF01EF0 gives 15 + 30 +
    // 15 = 60, which is below 150, so it counts as fringe. Exact magenta is excluded because it is
    // the key colour itself.
    return c != worlddata::kMagenta && (255 - r) + g + (255 - b) < 150;
}

TEST(ArtCatalogue, PlayerRowsHaveTheStepCountsOfThePlayerSection)
{
    // Expected step counts for each player row, starting at row 1 and indexed from 0 by row - 1.
    const int expected[art::kPlayerRows] = {8, 8, 8, 8, 3, 3, 3, 3, 8, 4, 4, 4, 4, 6, 6};
    for (int row = 1; row <= art::kPlayerRows; ++row)
        EXPECT_EQ(art::artAnimation(ArtRole::Player, row).names.size(), std::size_t(expected[row - 1])) << row;
    for (int type = 1; type <= 3; ++type)
        EXPECT_EQ(art::artAnimation(ArtRole::Explosion, type).names.size(), 6u);
    for (ArtRole dig : {ArtRole::EarthDigLeft, ArtRole::EarthDigRight, ArtRole::EarthDigUp, ArtRole::EarthDigDown})
        EXPECT_EQ(art::artAnimation(dig).names.size(), 3u);
    EXPECT_THROW(art::artAnimation(ArtRole::Player, 16), std::out_of_range);
}

TEST(ArtCatalogue, NamesAreUniqueLowerCaseAndIncludeBlank)
{
    std::set<std::string> seen;
    for (const std::string& name : art::artPictureNames()) {
        // insert returns false in second for a name already seen, which flags the duplicate.
        EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
        for (char c : name)
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << name;
    }
    EXPECT_TRUE(seen.count("blank"));
    EXPECT_TRUE(seen.count("gameover"));
}

TEST_F(WorldArtTest, EveryWorldDrawsEveryPictureAtItsSize)
{
    const std::vector<std::string> names = art::artPictureNames();
    for (const World& w : *worlds_) {
        ASSERT_EQ(w.pictures.size(), names.size()) << w.theme.name;
        // Pictures must come in catalogue order. i walks every name of every animation in turn, so
        // one picture out of place shifts and fails every name after it.
        std::size_t i = 0;
        for (const art::ArtAnimation& a : art::artCatalogue())
            for (const std::string& name : a.names) {
                const art::NamedPicture& p = w.pictures[i++];
                EXPECT_EQ(p.name, name) << w.theme.name;
                EXPECT_EQ(p.picture.width, a.width) << w.theme.name << " " << name;
                EXPECT_EQ(p.picture.height, a.height) << w.theme.name << " " << name;
                EXPECT_EQ(p.picture.pixels.size(), std::size_t(a.width) * a.height) << w.theme.name << " " << name;
            }
    }
}

TEST_F(WorldArtTest, BlankIsAllKeyAndNoPictureHasAPinkFringe)
{
    for (const World& w : *worlds_) {
        const worlddata::Picture& blank = *w.byName.at("blank");
        // Every pixel of blank must be the key colour, so it draws nothing.
        EXPECT_EQ(keyPixels(blank), blank.width * blank.height) << w.theme.name;
        for (const art::NamedPicture& p : w.pictures) {
            int fringe = 0;
            for (std::uint32_t c : p.picture.pixels)
                fringe += isFringe(c);
            EXPECT_EQ(fringe, 0) << w.theme.name << " " << p.name;
        }
    }
}

TEST_F(WorldArtTest, TilesAreOpaqueAndDiggingRemovesMoreEarthEachStep)
{
    for (const World& w : *worlds_) {
        // These full tiles must contain no key pixel at all.
        for (const char* tile : {"earth", "wall", "steel", "border", "background1"})
            EXPECT_EQ(keyPixels(*w.byName.at(tile)), 0) << w.theme.name << " " << tile;
        for (const char* dir : {"left", "right", "up", "down"}) {
            // previous starts at 0, so step 1 must already clear at least one pixel, and each
            // later step must clear strictly more than the step before it.
            int previous = 0;
            for (int step = 1; step <= 3; ++step) {
                std::string name = std::string("earth_") + dir + std::to_string(step);
                int gone = keyPixels(*w.byName.at(name));
                EXPECT_GT(gone, previous) << w.theme.name << " " << name;
                previous = gone;
            }
        }
        // Objects that stand in empty space leave it see-through around them.
        for (const char* object : {"boulder", "gem1", "enemya1", "enemyb1", "player_standright1", "hud_digit0"})
            EXPECT_GT(keyPixels(*w.byName.at(object)), 0) << w.theme.name << " " << object;
    }
}

TEST_F(WorldArtTest, AnimationStepsDiffer)
{
    for (const World& w : *worlds_)
        for (const char* base : {"gem", "enemya", "enemyb", "amoeba", "exit_open", "transformer_on", "player_runleft",
                                 "player_pushright", "explosion1_", "background"})
            EXPECT_NE(w.byName.at(std::string(base) + "1")->pixels, w.byName.at(std::string(base) + "2")->pixels)
                << w.theme.name << " " << base;
}

TEST_F(WorldArtTest, RenderingIsDeterministic)
{
    const World& first = worlds_->front();
    std::vector<art::NamedPicture> again = art::renderWorldArt(first.theme);
    ASSERT_EQ(again.size(), first.pictures.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].picture.pixels, first.pictures[i].picture.pixels) << again[i].name;
    // The loading picture must also render identically twice in a row.
    EXPECT_EQ(art::renderLoadingPicture(first.theme).pixels, art::renderLoadingPicture(first.theme).pixels);
}

TEST_F(WorldArtTest, EveryWorldLooksDifferent)
{
    for (const char* role : {"earth", "wall", "steel", "boulder", "gem1", "enemya1", "enemyb1", "player_standright1",
                             "amoeba1", "background1", "hud_digit5"})
        for (std::size_t a = 0; a < worlds_->size(); ++a)
            for (std::size_t b = a + 1; b < worlds_->size(); ++b)
                EXPECT_NE((*worlds_)[a].byName.at(role)->pixels, (*worlds_)[b].byName.at(role)->pixels)
                    << role << ": " << (*worlds_)[a].theme.name << " and " << (*worlds_)[b].theme.name;
}

TEST(Readability, ReportsPiecesOfDifferentKindsCloserThanTheGap)
{
    // With a gap of 12: player/rock differ by 8, gem/enemy b by 9 and open exit/wall by 10.
    // Rock/enemy a and enemy a/gem differ by exactly 12 and are not reported, so only differences
    // below the gap clash.
    const std::vector<art::PieceBrightness> pieces{{"player", 50},  {"rock", 58},    {"gem", 82},
                                                  {"enemy a", 70}, {"enemy b", 73}, {"exit", 120},
                                                  {"open exit", 126}, {"wall", 136}, {"earth", 170}};
    const std::vector<art::BrightnessClash> clashes = art::brightnessClashes(pieces, 12);
    ASSERT_EQ(clashes.size(), 3u);
    // Closest first; the two enemies and the two exits are one kind each and never clash.
    EXPECT_EQ(clashes[0].first + "/" + clashes[0].second, "player/rock");
    EXPECT_EQ(clashes[1].first + "/" + clashes[1].second, "gem/enemy b");
    EXPECT_EQ(clashes[2].first + "/" + clashes[2].second, "open exit/wall");
    EXPECT_DOUBLE_EQ(clashes[0].difference, 8);
}

// Player, rock, gem, enemies, exit, wall and earth read apart on the dug background in every world.
TEST_F(WorldArtTest, ThePiecesDifferInBrightnessOnTheBackground)
{
    for (const World& w : *worlds_) {
        const std::vector<art::PieceBrightness> pieces = art::pieceBrightness(w.pictures);
        // pieceBrightness must give ten entries, and each clash under the default gap is reported
        // as its own failure naming both pieces.
        ASSERT_EQ(pieces.size(), 10u);
        for (const art::BrightnessClash& c : art::brightnessClashes(pieces))
            ADD_FAILURE() << w.theme.name << ": " << c.first << " and " << c.second << " differ by " << c.difference;
    }
}

// Mean brightness (0..255) of a rectangle of a picture.
double meanLuma(const worlddata::Picture& p, int x0, int y0, int x1, int y1)
{
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint32_t c = p.at(x, y);
            // The weights are 0.299, 0.587 and 0.114 for red, green and blue: pure white averages
            // 255 and pure red about 76.
            sum += 0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
        }
    // The rectangle is half-open, so x1 and y1 are exclusive.
    return sum / ((x1 - x0) * (y1 - y0));
}

TEST_F(WorldArtTest, ScenesHaveTheirSizeAndADarkCaptionArea)
{
    for (const World& w : *worlds_) {
        worlddata::Picture loading = art::renderLoadingPicture(w.theme);
        worlddata::Picture change = art::renderLevelChangePicture(w.theme);
        ASSERT_EQ(loading.width, 800);
        ASSERT_EQ(loading.height, 600);
        ASSERT_EQ(change.width, 900);
        ASSERT_EQ(change.height, 600);
        for (const worlddata::Picture* p : {&loading, &change}) {
            // The caption rectangle must average below 60, which keeps it dark behind the caption
            // text.
            EXPECT_LT(meanLuma(*p, art::kCaptionLeft, art::kCaptionTop, art::kCaptionRight, art::kCaptionBottom), 60)
                << w.theme.name;
            // The scene is not one flat colour: something is drawn around the caption.
            EXPECT_GT(meanLuma(*p, 0, 0, 800, 340), 15) << w.theme.name;
        }
        // The strip from 565 to 600 down and 0 to 400 across on the loading picture must average
        // below 90.
        EXPECT_LT(meanLuma(loading, 0, 565, 400, 600), 90) << w.theme.name << ": status line strip";
    }
}

} // namespace
