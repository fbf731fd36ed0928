/*
 * Drives the shell on a simulated device and checks its screens, back key, sounds, level strip,
 * loading of levels and random use. Each test launches or starts the shell, sends touches, events
 * or time, and then reads back nodes, sounds, saved values or the log. A tap path names what to
 * touch in turn, and a number in it lets time pass. Steps within a test usually go on from the
 * state that the previous one left, so their order matters. The three fixture names are aliases of
 * one class and only group the tests.
 */
#include <random>
#include <set>

#include "phone.h"

namespace mg::shell {
namespace {

using Screens = Phone;
using Strip = Phone;
using Host = Phone;

TEST_F(Screens, TheIntroEndsOnTheTitleAndStillScreensSleep) {
    launch();
    // Half a tick keeps the check clear of a frame boundary: the intro must still show at 98.5
    // ticks and be gone by 99.5.
    device->advance(displayTick * 98.5);
    EXPECT_EQ(screen(), "intro");
    device->advance(displayTick);
    EXPECT_EQ(screen(), "mainpage");
    // Each tap starts from the screen that the one before it opened, so the names form one walk
    // and cannot be reordered.
    for (const char* taps : {"more_btn", "play_btnm", "earn_bt", "mc1"}) {
        tap(taps);
        EXPECT_GT(device->quietFor(), 10s) << taps;
    }
    EXPECT_EQ(clients.opened.size(), 1U);
}

TEST_F(Screens, TheBackKeyAsksFirstThenLeavesALevelOrQuits) {
    // The flag says whether Back should leave a level (true) or quit the program (false). The
    // empty path asks while the intro is still running.
    const std::vector<std::pair<std::string, bool>> places{
        {"", false},
        {"4200", false},
        {"4200 play_btnm", false},
        {"4200 play_btnm earn_bt mc1", false},
        {"4200 play_btnm earn_bt mc1 spinbt 300", false},
        {"4200 play_btnm earn_bt bt3 500 mc10", false},
        {"4200 play_btnm S1", true},
        {"4200 play_btnm S1 startbtn puzzle Menu_bt", true},
        {"4200 play_btnm S1 startbtn walkthrough_bt", true},
        {"4200 play_btnm S1 startbtn Menu_bt earn_bt mc1 spinbt 300", true},
    };
    for (const auto& [way, inLevel] : places) {
        SCOPED_TRACE(way);
        launch(Json::object());
        tap(way);
        const std::string before = screen();
        // The second press must neither stack another question nor answer the first, since one
        // no_btn has to bring back the same screen.
        device->pressBack();
        device->pressBack();
        EXPECT_EQ(shown("gamesClose_mc")->frame(), inLevel ? 2 : 1);
        tap("no_btn");
        EXPECT_FALSE(device->quitting() || device->reach(*shown("yes_btn")));
        EXPECT_EQ(screen(), before);
        device->pressBack();
        tap("yes_btn 5000");
        EXPECT_EQ(device->quitting(), !inLevel);
        // Walking out of a level must not be saved as completing it.
        EXPECT_EQ(stored()["levelCompletedPoints_1"], false);
        if (inLevel) tap("earn_bt");
    }
}

TEST_F(Screens, SoundsStopAndStartWhereTheyShould) {
    // These helpers only build actions. Nothing happens until the loop calls `act`, so the table
    // can be written before the shell starts.
    const auto taps = [this](const char* paths) { return [this, paths] { tap(paths); }; };
    const auto active = [this](bool on) { return [this, on] { device->setActive(on); }; };
    const auto present = [this] { device->move({}); };
    const auto reward = [this] { clients.notify(Advertising::Notice::videoRewarded); };
    // `loops` is the number of bgSound instances expected after the step, and `levelSounds` the
    // number of the level's own sound.
    struct Step {
        const char* what;
        Action act;
        int loops, levelSounds;
    };
    // The rows are one continuous story. After idling, activation brings back only the shell's
    // loop (1, 0), and the level's sound needs another startbtn. A level started while muted still
    // plays its own sound but gets no loop (0, 1), and unmuting then gives 1, 1.
    const std::vector<Step> steps{
        {"activation outside a level", active(true), 0, 0},
        {"a reward outside a level", reward, 0, 0},
        {"a level", taps("S1 startbtn"), 1, 1},
        {"a reward", reward, 1, 1},
        {"not yet idle", taps("39000"), 1, 1},
        {"idle", taps("1000"), 0, 0},
        {"activation", active(true), 1, 0},
        {"present as well", present, 1, 0},
        {"the level's own sound", taps("startbtn"), 1, 1},
        {"deactivation", active(false), 0, 0},
        {"activation", active(true), 1, 0},
        {"mute", taps("startbtn Menu_bt mute_mc"), 0, 0},
        {"activation while muted", active(true), 0, 0},
        {"a reward while muted", reward, 0, 0},
        {"another level while muted", taps("levelSelect S1 startbtn"), 0, 1},
        {"unmute", taps("Menu_bt mute_mc"), 1, 1},
        {"the title", taps("menubt"), 0, 0},
        {"an escape", taps("play_btnm S1 startbtn exit"), 0, 0},
    };
    start();
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(sounding("bgSound"), step.loops) << step.what;
        EXPECT_EQ(device->audio().sounding(levelSound), step.levelSounds) << step.what;
    }
    // The mute is set in one showing of the level and read in the next, so it has to outlast the
    // level that it was set in.
    tap("S1 Menu_bt mute_mc levelSelect S1 Menu_bt");
    EXPECT_EQ(shown("mute_mc")->frame(), 2);
    tap("earn_bt mc1 spinbt 3000");
    EXPECT_EQ(sounding("coinbt") + sounding("coinbt1"), 2) << "the mute spares the wheel";
    EXPECT_EQ(device->audio().history().back().playback.volume, 2);
}

TEST_F(Strip, ItRestsOnPagesAndTheArrowsFollow) {
    // Sums up the strip at rest, such as "-700 < >" for the second page with both arrows. It
    // settles first, because a position read in mid-move would mean nothing.
    const auto state = [this] {
        device->settle();
        return std::to_string(static_cast<int>(shown("dragger")->position().x)) +
               (shown("prevlevel") ? " <" : "") + (shown("nextlevel") ? " >" : "");
    };
    // Holds still for 300 ms before letting go, so that distance alone decides and not the speed
    // of the finger.
    const auto dragSlowly = [this](float by) {
        device->press({400, 200});
        device->move({400 + by, 200});
        device->advance(300ms);
        device->release({400 + by, 200});
    };
    start({{"levelopen_4", true}});
    EXPECT_EQ(state(), "0 >");
    dragSlowly(300);
    EXPECT_EQ(state(), "0 >");
    // A slow drag of 60 falls back to the page it came from, while one of 200 goes on to the next,
    // 700 further left.
    dragSlowly(-60);
    EXPECT_EQ(state(), "0 >");
    dragSlowly(-200);
    EXPECT_EQ(state(), "-700 < >");
    tap("S4 Menu_bt levelSelect");
    EXPECT_EQ(state(), "-700 < >");
    tap("nextlevel nextlevel");
    EXPECT_EQ(state(), "-1400 < >") << "a press during the move does nothing";
    // A quick drag of 80 is enough to turn a page. From -1400 three of them reach -3500, the last
    // page, and the fourth has nowhere to go.
    for (int i = 0; i < 4; ++i) {
        device->drag({600, 200}, {520, 200});
        device->advance(400ms);
    }
    EXPECT_EQ(state(), "-3500 <");
    EXPECT_TRUE(device->reach(*shown("S20")));
    tap("prevlevel");
    EXPECT_EQ(state(), "-2800 < >");
}

TEST_F(Strip, APressThatMovedOpensNothing) {
    start();
    // A movement of 5 units is already enough to stop the press from counting as a tap.
    device->drag({240, 250}, {245, 250});
    EXPECT_EQ(screen(), "level");
    tap("S1");
    EXPECT_EQ(screen(), "game");
}

TEST_F(Host, TheOverlayAndTheBannersComeAndGo) {
    start();
    tap("S1");
    EXPECT_FALSE(shown("LoaderAnim") || shown("mc2"));
    tap("startbtn puzzle 3400");
    EXPECT_TRUE(shown("mc2"));
    EXPECT_EQ(shown("puzzleearnIns")->position().y, 25);
    tap("600");
    EXPECT_EQ(shown("puzzleearnIns")->position().y, -70);
    tap("puzzle exit");
    EXPECT_TRUE(shown("levelCompletedPlay"));
    // The sign of completion goes away by itself, and a second escape from the same level does not
    // bring it back.
    tap("3000");
    EXPECT_FALSE(shown("levelCompletedPlay"));
    tap("S1 startbtn exit");
    EXPECT_FALSE(shown("levelCompletedPlay"));
}

TEST_F(Host, LeavingCancelsALoad) {
    start();
    // Touches the device directly, so that Back comes straight after the tap, before the test lets
    // any time pass for the load.
    device->tap(*device->reach(*shown("S1")));
    device->pressBack();
    tap("yes_btn 1000");
    EXPECT_EQ(screen(), "level");
    // The stub level would have added startbtn, so its absence shows that the load did not finish
    // behind the player's back.
    EXPECT_FALSE(shown("startbtn"));
}

TEST_F(Host, ADamagedModuleLeavesTheLoadingAnimationAndAWayOut) {
    // Both files are read before the loop, which deletes and replaces them for every row.
    const std::string library = readFile(modules / "level1.so"), art = readFile(modules / "level1.pack");
    const std::string noLevel = readFile(programFolder() / "lib/libplatform.so");
    // An empty optional means that the file is not there at all.
    struct Row {
        const char* what;
        std::optional<std::string> library, pack;
    };
    // The two rows with a pack made on the spot give it the id of their library's bytes, so that
    // pack and library agree and the library itself is what fails. The last row puts level 1's
    // files under level 2's names.
    const std::vector<Row> rows{
        {"no library", {}, art},
        {"no pack", library, {}},
        {"half a library", library.substr(0, library.size() / 2), art},
        {"half a pack", library, art.substr(0, art.size() / 2)},
        {"the shell's pack", library, pack.bytes()},
        {"not a library", "text", Pack{.module = Blob::of("text").id}.bytes()},
        {"a library without a level", noLevel, Pack{.module = Blob::of(noLevel).id}.bytes()},
        {"another level", library, art},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The last row is recognised by its address, so `row` must stay a reference into `rows`.
        const std::string level = &row == &rows.back() ? "2" : "1", stem = "level" + level;
        for (const auto& [name, bytes] : {std::pair{stem + ".so", row.library}, {stem + ".pack", row.pack}}) {
            std::filesystem::remove(modules / name);
            if (bytes) folder.write(name, *bytes);
        }
        start(openUpTo(2));
        tap('S' + level + " 5000");
        EXPECT_TRUE(shown("LoaderAnim") && shown("LoaderAnim")->playing());
        EXPECT_EQ(device->logged().size(), 1U);
        tap("Menu_bt levelSelect");
        EXPECT_EQ(screen(), "level");
    }
}

TEST_F(Screens, RandomUseNeverUpsetsTheBalanceOrLocksInput) {
    // The seed is fixed and numbers are drawn with a plain remainder, not a library distribution,
    // whose results may differ between implementations.
    std::mt19937 dice(7);
    const auto below = [&](int limit) { return static_cast<int>(dice() % limit); };
    const auto anywhere = [&] { return Point{1.0F * below(820) - 10, 1.0F * below(500) - 10}; };
    // Looks for an armed node at up to 60 random points and accepts it with a chance that falls
    // with its width: 30 wide is always taken, 400 wide one time in 11. Otherwise large controls
    // would draw nearly all the touches.
    const auto onAControl = [&] {
        for (int tries = 0; tries < 60; ++tries) {
            const Point at = anywhere();
            const Node* hit = device->stage().hitTest(at);
            if (hit && hit->armed() && below(static_cast<int>(hit->bounds().w) / 40 + 1) == 0) return at;
        }
        return anywhere();
    };
    std::set<std::string> seen;
    for (int run = 0; run < 40; ++run) {
        services.dayOfMonth = 1 + below(3);
        desktopClients = run % 2 == 1;
        start(run % 4 == 0 ? Json{{"coinPoint", below(700)}} : Json{});
        for (int step = 0; step < 300; ++step) {
            luck = below(1000) / 1000.0;
            // The last entry, a tap on a control, is picked half the time: of the 20 draws, 0 to 9
            // choose one event each and 10 to 19 are all cut to 10.
            const std::array<Action, 11> events{
                [&] { device->press(onAControl()); },
                [&] { device->move(anywhere()); },
                [&] { device->release(onAControl()); },
                [&] { device->drag(anywhere(), anywhere()); },
                [&] { below(4) == 0 ? device->pressBack() : void(); },
                [&] { device->setActive(below(2) == 0); },
                [&] { device->advance(below(20) == 0 ? 41s : 1s); },
                [&] {
                    // There may be no listener yet, and calling an empty function would throw.
                    clients.notify ? clients.notify(static_cast<Advertising::Notice>(below(10))) : void();
                },
                [&] { clients.reportPost(static_cast<SocialNetwork::Outcome>(below(3))); },
                [&] { clients.reportSheet(below(2) == 0); },
                [&] { device->tap(onAControl()); }};
            events.at(std::min(below(20), 10))();
            device->advance(Millis(below(200)));
            ASSERT_GE(coins(), 0);
            ASSERT_LE(sounding("bgSound"), screen() == "game" ? 1 : 0);
            // Also catches failures inside the helpers, and names the run and step at which to
            // look.
            ASSERT_FALSE(HasFailure()) << "run " << run << ", step " << step;
            for (const char* name : {"mainpage", "startbtn", "optionPanel", "walkpanel", "prize",
                                     "giftnotget", "film", "copy_bt"}) {
                if (shown(name)) seen.insert(name);
            }
        }
        // After each run the shell must still answer: Back has to raise its question, no_btn
        // dismiss it, and a control of the current screen take a tap.
        device->pressBack();
        tap("no_btn 3000");
        for (const char* close : {"close_bt", "close_bt", "close_bt", "closebt"}) {
            if (shown(close)) tap(close);
        }
        tap(screen() == "game" ? "Menu_bt" : screen() == "level" ? "earn_bt" : "play_btnm");
    }
    // All eight names must have turned up over the 40 runs, or the checks above would have passed
    // without reaching those places.
    EXPECT_EQ(seen.size(), 8U) << "the walk is too timid: " << testing::PrintToString(seen);
}

}  // namespace
}  // namespace mg::shell
