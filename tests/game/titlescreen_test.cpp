/*
 * Tests the title screen state machine driven by ticks: the logo sequence, the panel and menu
 * bouncing in, menu navigation, world and level choice with locks, the fade-out before a level
 * starts, and exiting. A key acts on the tick it is first pressed, so tests tap, pressing for one
 * tick and releasing for the next. Each tick returns the sounds to play and flags such as
 * startLevel and exitProgram. openTitle builds a new screen for the fixture's game folder with the
 * given music slider.
 */
#include "gamefolder.h"

#include "gemtrove/titlescreen.h"

using game::GameMode;
using game::TitleScreen;
using game::TitleState;
using engine::InputState;

namespace {

const InputState none{};
// Letters other than U, D, L, R and F give no input at all.
InputState press(char key) {
    InputState in;
    in.up = key == 'U';
    in.down = key == 'D';
    in.left = key == 'L';
    in.right = key == 'R';
    in.fire = key == 'F';
    return in;
}

class TitleTest : public GameFolderTest {
protected:
    TitleScreen& openTitle(int musicSlider = 60) {
        // Replaces any screen opened earlier, so a test can open the title several times.
        title = std::make_unique<TitleScreen>(game, musicSlider);
        title->open();
        return *title;
    }
    // Presses a key for one tick and releases it for one tick.
    void tap(char key) {
        title->tick(press(key));
        title->tick(none);
    }
    // Skips the logos and lets the panel and menu settle.
    void toMenu() {
        title->tick(none);
        tap('F');
        for (int i = 0; i < 140; ++i)
            title->tick(none);
    }
    std::unique_ptr<TitleScreen> title;
};

} // namespace

TEST_F(TitleTest, LogoSequenceTimesAndPositions) {
    TitleScreen& t = openTitle();
    t.tick(none); // "begin" and the first logo tick
    EXPECT_EQ(t.state, TitleState::showlogo);
    EXPECT_EQ(t.logoX, -590);
    t.tick(none);
    // The logo alternates between two positions that move towards each other.
    EXPECT_EQ(t.logoX, 840); // alternating between the converging positions
    int ticks = 2;
    while (t.state == TitleState::showlogo && ticks < 1000) {
        t.tick(none);
        ++ticks;
    }
    EXPECT_EQ(ticks, 74);
    EXPECT_EQ(t.logoX, 120); // rests where the two positions meet
    while (t.state == TitleState::showlogo2 && ticks < 1000) {
        t.tick(none);
        ++ticks;
    }
    EXPECT_EQ(ticks, 74 + 300);
    while (t.state == TitleState::showlogo3 && ticks < 1000) {
        t.tick(none);
        ++ticks;
    }
    // Tick counts add up to 74 + 300 + 45 because the tick that switches state is counted in both
    // states.
    EXPECT_EQ(ticks, 74 + 300 + 45); // each switch tick belongs to both states
    EXPECT_EQ(t.state, TitleState::showtitle);
    // The highscore file is created while the logos show, so the default 2815 is read.
    EXPECT_EQ(t.storedHighscore, 2815); // created on the way
}

TEST_F(TitleTest, PanelAndMenuBounceInWithTheirBongs) {
    TitleScreen& t = openTitle();
    t.tick(none);
    while (t.state != TitleState::showtitle)
        t.tick(none);
    std::vector<int> panel, menu;
    int bongs = 0;
    for (int i = 0; i < 400; ++i) {
        auto out = t.tick(none);
        bongs += out.soundCount;
        // Records an offset only when it changes, so the tails below show each step of the bounce.
        if (panel.empty() || panel.back() != t.panelOffset)
            panel.push_back(t.panelOffset);
        if (menu.empty() || menu.back() != t.menuOffset)
            menu.push_back(t.menuOffset);
    }
    std::vector<int> panelTail(panel.end() - 10, panel.end());
    EXPECT_EQ(panelTail, (std::vector<int>{-20, 15, -11, 8, -6, 4, -3, 2, -1, 0}));
    std::vector<int> menuTail(menu.end() - 10, menu.end());
    // The menu bounces with the opposite signs to the panel.
    EXPECT_EQ(menuTail, (std::vector<int>{20, -15, 11, -8, 6, -4, 3, -2, 1, 0}));
    EXPECT_EQ(bongs, 2);
}

TEST_F(TitleTest, FireDuringLogosShowsTheMenuAtOnceAndHoldingFireDoesNotRepeat) {
    TitleScreen& t = openTitle();
    // 100 ticks is past the 74 of the first logo but short of the 374 where the second one ends.
    for (int i = 0; i < 100; ++i)
        t.tick(none); // into "showlogo2"
    ASSERT_EQ(t.state, TitleState::showlogo2);
    t.tick(press('F'));
    EXPECT_EQ(t.state, TitleState::showtitle);
    EXPECT_EQ(t.panelOffset, 0);
    EXPECT_EQ(t.menuOffset, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.tick(press('F')).soundCount, 0); // still held: no menu action
    EXPECT_EQ(t.mode, GameMode::start);
    t.tick(none);
    auto out = t.tick(press('D'));
    // Rows count from 1, so one press of down moves from row 1 to row 2.
    EXPECT_EQ(t.menuRow, 2);
    ASSERT_EQ(out.soundCount, 1);
    EXPECT_EQ(out.sounds[0], game::TitleSound::select);
    t.tick(press('D')); // held
    EXPECT_EQ(t.menuRow, 2);
}

TEST_F(TitleTest, MainGameWorldChoiceWrapsAndLocksFollowProgress) {
    makeWorld("Classic-World", {1, 2});
    makeWorld("MasterCaves", {1});
    openTitle();
    toMenu();
    tap('F'); // Start Game
    EXPECT_EQ(title->mode, GameMode::normal);
    // The menu's second line shows the chosen world.
    EXPECT_EQ(title->menuLines()[1], "World: Classic-World");
    EXPECT_EQ(title->currentLevel, 1);
    EXPECT_FALSE(title->levelLocked());
    tap('D');
    // Row 2 picks the world, and left from the first world wraps to the last.
    tap('L'); // wraps from Classic-World to MasterCaves
    EXPECT_EQ(title->menuLines()[1], "World: MasterCaves");
    EXPECT_TRUE(title->levelLocked()); // a later main world starts locked
    tap('R');
    EXPECT_EQ(title->menuLines()[1], "World: Classic-World");
    tap('D');
    tap('R'); // level 2
    // Row 3 picks the level.
    EXPECT_EQ(title->menuLines()[2], "Level : 2");
    EXPECT_TRUE(title->levelLocked());
    tap('U');
    tap('U');
    // Two presses of up lead back to row 1, Lets Go.
    tap('F'); // Lets Go on a locked level does nothing
    EXPECT_EQ(title->state, TitleState::showtitle);
    tap('D');
    tap('D');
    tap('L'); // back to level 1
    tap('U');
    tap('U');
    tap('F');
    // abbau is the fade-out that starts a level.
    EXPECT_EQ(title->state, TitleState::abbau);
}

TEST_F(TitleTest, ClassicAndCustomWithoutWorldsShowLocked) {
    openTitle();
    toMenu();
    tap('D');
    tap('F'); // Classic Caves
    EXPECT_EQ(title->mode, GameMode::classic);
    // Entering a mode resets the menu to row 1.
    EXPECT_EQ(title->menuRow, 1);
    EXPECT_EQ(title->menuLines()[1], "Game: B-Vosk-I");
    EXPECT_TRUE(title->levelLocked());
    // Up from row 1 wraps to row 4.
    tap('U'); // row 4: Back
    tap('F');
    EXPECT_EQ(title->mode, GameMode::start);
    tap('D');
    tap('D');
    // Row 3 of the start menu is Custom Game.
    tap('F'); // Custom Game
    EXPECT_EQ(title->menuLines()[1], "World: No Games Found");
    EXPECT_TRUE(title->levelLocked());
}

TEST_F(TitleTest, FadeOutLengthFollowsTheMusicSlider) {
    struct Case { int slider, ticks; };
    // Slider 25 and slider 0 both take 40 ticks, while slider 60 takes 60.
    for (auto c : {Case{25, 40}, Case{60, 60}, Case{0, 40}}) {
        // Runs again for each case; writing the same world files twice does no harm, and openTitle
        // replaces the screen.
        makeWorld("Classic-World", {1});
        openTitle(c.slider);
        toMenu();
        tap('F');
        title->tick(press('F')); // Lets Go: the first tick of the fade-out
        ASSERT_EQ(title->state, TitleState::abbau);
        // The Lets Go tick counts as the first tick of the fade-out.
        int ticks = 1;
        bool started = false;
        int lastVolume = -1;
        while (!started && ticks < 200) {
            auto out = title->tick(none);
            started = out.startLevel;
            lastVolume = out.musicVolume;
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.slider;
        // The music volume reaches 0 on the tick that starts the level.
        EXPECT_EQ(lastVolume, 0);
    }
}

TEST_F(TitleTest, ExitEndsTheProgram) {
    openTitle();
    toMenu();
    // Up from row 1 wraps to row 4, Exit.
    tap('U'); // row 4
    auto out = title->tick(press('F'));
    // The exit flag comes on the same tick that fire is pressed.
    EXPECT_TRUE(out.exitProgram);
}
