// What a route cannot hear: the background loop under the mute button and the pause, the pick-up sound, and
// the silence at the end of a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "autoplay/route.h"
#include "roster.h"

namespace mg {
namespace {

using namespace autoplay;

// GoogleTest builds the fixture anew for each test, so each starts from a fresh game. `pack` is
// read out of `game` and must be declared after it.
struct LevelSoundsTest : testing::TestWithParam<int> {
    LoneGame game{GetParam()};
    const Pack& pack = game.level.pack();

    int sounding(std::string_view name) { return game.device.audio().sounding(pack.sound(name)); }
    Node& control(const std::string& name) const { return game.player.object(name); }
    void press(const std::string& name) const {
        game.player.tap(control(name));
        game.player.settle();
    }
    /// Stands for the shell's own loop, which the level knows nothing of but must silence too.
    Channel otherLoop() { return game.device.audio().play(pack.sound("snd1"), {.loops = 100}); }
};

TEST_P(LevelSoundsTest, TheLoopFollowsTheMuteButtonThroughAPause) {
    ASSERT_EQ(sounding("bg"), 1) << "a level starts with its loop";
    const auto& history = game.device.audio().history();
    // The result is read without a check for the end of the history, because the ASSERT above has
    // shown that the loop was played.
    const auto loop = std::ranges::find(history, pack.sound("bg").id, &SilentAudio::Played::sound);
    EXPECT_EQ(loop->playback.offset, Millis{1});
    EXPECT_EQ(loop->playback.loops, 10000);
    EXPECT_EQ(control("mute").frame(), 1);
    EXPECT_FALSE(control("pausemc").shown());

    struct Step {
        const char* what;
        const char* control;
        int loops;  // playings of the loop afterwards
        int muteFrame;
        bool paused;
    };
    // The rows are played in this order in one game, and each builds on the state the one before
    // left. Muting has to outlast a pause: resuming while muted leaves the loop at 0 playings,
    // resuming unmuted brings back 1.
    const Step steps[] = {
        {"mute", "mute", 0, 2, false},
        {"pause while muted", "pausebtn", 0, 2, true},
        {"resume while muted", "pausemc", 0, 2, false},
        {"unmute", "mute", 1, 1, false},
        {"pause", "pausebtn", 0, 1, true},
        {"resume", "pausemc", 1, 1, false},
    };
    for (const Step& step : steps) {
        // A new one for each row, since a pause stops it.
        const Channel other = otherLoop();
        press(step.control);
        EXPECT_EQ(sounding("bg"), step.loops) << step.what;
        EXPECT_EQ(control("mute").frame(), step.muteFrame) << step.what;
        EXPECT_EQ(control("pausemc").shown(), step.paused) << step.what;
        EXPECT_EQ(control("pausebtn").shown(), !step.paused) << step.what;
        // A channel's number is taken as its place in the history counted from 1, so channel 3 is
        // entry 2.
        const bool otherStopped =
            game.device.audio().history().at(static_cast<std::size_t>(other) - 1).stopped;
        EXPECT_EQ(otherStopped, step.paused) << step.what << ": only the pause silences everything";
        game.device.audio().stop(other);
    }
}

TEST_P(LevelSoundsTest, ALoopStoppedFromOutsideComesBackOnlyByTheLevelsOwnButtons) {
    // The stop goes past the level's own buttons, so its mute state stays as it was: the first tap
    // only switches to muted, and the second starts the loop.
    game.device.audio().stopAll();
    press("mute");
    EXPECT_EQ(sounding("bg"), 0);
    EXPECT_EQ(control("mute").frame(), 2) << "the first tap stops nothing and shows the muted state";
    press("mute");
    EXPECT_EQ(sounding("bg"), 1);
}

TEST_P(LevelSoundsTest, TheExitSilencesEverySoundAndEveryPickUpIsHeard) {
    const RouteToTheWayOut route = routeToTheWayOut(GetParam());
    game.player.settle();

    const auto taken = [&] {
        int count = 0;
        for (int number = 1; number <= 55; ++number) {
            count += game.player.board().isSet(game.level.rules().worldItem(side(number)).taken.value());
        }
        return count;
    };
    const auto pickUpSounds = [&] {
        return std::ranges::count(game.device.audio().history(), pack.sound("snd2").id,
                                  &SilentAudio::Played::sound);
    };
    int pickUps = 0;
    for (const std::string& step : route.steps) {
        const int before = taken();
        playStep(game.player, step);
        // Sounds are compared with how many items have been taken so far. If a step takes the
        // fourth item, the history must hold four pick-up sounds; the ASSERT stops at the first
        // step where the two part, and names it.
        pickUps += taken() - before;
        ASSERT_EQ(pickUpSounds(), pickUps) << "after: " << step;
    }
    // Without this, a route that takes nothing would pass with 0 sounds for 0 items.
    EXPECT_GT(pickUps, 1);
    EXPECT_EQ(sounding("bg"), 1);

    const Channel other = otherLoop();
    // Kept back until now, so the level's loop is known to sound right before the drop that must
    // silence it.
    playStep(game.player, route.wayOut);
    game.player.settle();
    ASSERT_TRUE(game.player.escaped());
    ASSERT_EQ(game.level.state(), Level::State::gover)
        << "the level is still there, so its end was the silence";
    EXPECT_EQ(sounding("bg"), 0);
    EXPECT_TRUE(game.device.audio().history().at(static_cast<std::size_t>(other) - 1).stopped);
}

// The first two of the eight levels that have a loop, mute and pause.
INSTANTIATE_TEST_SUITE_P(FirstTwo, LevelSoundsTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return levelName(info.param); });

}  // namespace
}  // namespace mg
