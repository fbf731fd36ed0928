// The one-dial lock: a single dial that steps forward until it rests at its target.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "puzzles/dial_lock.h"

namespace mg {
namespace {

constexpr int states = 12, target = 9;

struct Site : PuzzleSite {
    explicit Site(Node& node) : node(node) {}
    Node& scene() const override { return node; }
    bool ready() const override { return true; }
    bool solved() const override { return solutions > 0; }
    void solve() override { ++solutions; }
    void setBoardInput(bool on) override { node.setInput(on); }

    Node& node;
    // Counted rather than kept as a flag, so that solving a second time would show.
    int solutions = 0;
};

struct OneDialTest : testing::Test {
    // The body runs once the members below are initialised, so the lock and the site both exist
    // when it is armed.
    OneDialTest() { lock->arm(site); }

    void tap(int times = 1) {
        for (int i = 0; i < times; ++i) {
            device.tap(ball.tapArea().centre());
            // Lets the step finish before the next tap, so that each tap counts by itself.
            device.settle();
        }
    }

    const Art art{.children = {{.name = "ball1", .frames = states, .area = Rect{100, 100, 80, 80}}}};
    HeadlessDevice device;
    Node& scene = device.stage().root().add(art);
    Node& ball = scene["ball1"];
    Site site{scene};
    const MechanismPtr lock = oneDial("ball1", target);
};

TEST_F(OneDialTest, ItRestsAtItsTargetAndThenIgnoresTaps) {
    // The dial starts at frame 1, so 7 taps bring it to 8, one short of the target, and the eighth
    // to 9.
    tap(target - 2);
    EXPECT_EQ(ball.frame(), target - 1);
    EXPECT_EQ(site.solutions, 0);
    tap();
    EXPECT_EQ(ball.frame(), target);
    EXPECT_EQ(site.solutions, 1);
    tap(3);
    EXPECT_EQ(ball.frame(), target) << "a dial never passes its target";
    EXPECT_EQ(site.solutions, 1);
}

TEST_F(OneDialTest, UntilItIsPlacedItTakesNoTaps) {
    // Hidden, the ball ignores both taps and stays at frame 1; they are not saved up, as the
    // single tap after it is shown leads to frame 2 and not 4.
    ball.setVisible(false);
    tap(2);
    EXPECT_EQ(ball.frame(), 1);
    ball.setVisible(true);
    tap();
    EXPECT_EQ(ball.frame(), 2);
}

}  // namespace
}  // namespace mg
