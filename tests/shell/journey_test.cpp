// A new player's first escape, through the shell and the real level 1, as a finger would play it.
#include "autoplay/route.h"
#include "phone.h"

namespace mg::shell {
namespace {

using Journey = Phone;

/// The running level, wherever the shell has put it.
LevelRoot* levelIn(const Node& node) {
    for (const auto& child : node.children()) {
        if (auto* level = child->attached<LevelRoot>()) return level;
        if (auto* level = levelIn(*child)) return level;
    }
    return nullptr;
}

TEST_F(Journey, TheFirstEscapePaysItsCoinsAndTheyOutlastARestart) {
    modules = programFolder() / "modules";
    start();
    EXPECT_EQ(coins(), 100);
    tap("S1");
    device->settle();
    LevelRoot* level = levelIn(device->stage().root());
    ASSERT_NE(level, nullptr) << "level 1 did not load in the shell";

    const autoplay::Player player(*device, *level);
    autoplay::replay(player, readFile(FIRST_ROUTE));
    autoplay::playStep(player, "expect escaped");
    tap("500");

    EXPECT_EQ(screen(), "level");
    // A hundred to start with, ten from the serpent door's sequence and twenty for the first escape.
    EXPECT_EQ(coins(), 130);
    EXPECT_EQ(stored()["levelCompletedPoints_1"], true);

    launch();
    device->settle();
    tap("play_btnm");
    EXPECT_EQ(coins(), 130);
}

TEST_F(Journey, ABoughtLevelOpensAndItsFirstEscapePays) {
    modules = programFolder() / "modules";
    start({{"coinPoint", 320}});
    tap("S3");
    device->settle();
    EXPECT_EQ(coins(), 20);
    LevelRoot* level = levelIn(device->stage().root());
    ASSERT_NE(level, nullptr) << "level 3 did not load in the shell";

    const autoplay::Player player(*device, *level);
    autoplay::replay(player, readFile(BOUGHT_ROUTE));
    autoplay::playStep(player, "expect escaped");
    tap("500");

    EXPECT_EQ(screen(), "level");
    EXPECT_EQ(coins(), 40);
    EXPECT_EQ(stored()["levelopen_3"], true);
    EXPECT_EQ(stored()["levelCompletedPoints_3"], true);
}

}  // namespace
}  // namespace mg::shell
