// A new player's first escape, through the shell and the real level 1, as a finger would play it.
#include "autoplay/route.h"
#include "phone.h"

namespace mg::shell {
namespace {

/// The running level, wherever the shell has put it.
LevelRoot* levelIn(const Node& node) {
    for (const auto& child : node.children()) {
        if (auto* level = child->attached<LevelRoot>()) return level;
        if (auto* level = levelIn(*child)) return level;
    }
    return nullptr;
}

struct Journey : Phone {
    /// Opens the level from its button on the strip, and plays the route through to its escape.
    void escape(int number, const char* route) {
        tap("S" + std::to_string(number));
        device->settle();
        LevelRoot* level = levelIn(device->stage().root());
        ASSERT_NE(level, nullptr) << "level " << number << " did not load in the shell";

        const autoplay::Player player(*device, *level);
        autoplay::replay(player, readFile(route));
        autoplay::playStep(player, "expect escaped");
        tap("500");
    }
};

TEST_F(Journey, TheFirstEscapePaysItsCoinsAndTheyOutlastARestart) {
    modules = programFolder() / "modules";
    start();
    EXPECT_EQ(coins(), 100);
    escape(1, FIRST_ROUTE);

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
    escape(3, BOUGHT_ROUTE);

    EXPECT_EQ(screen(), "level");
    // It cost three hundred of the three hundred and twenty, and its first escape paid twenty.
    EXPECT_EQ(coins(), 40);
    EXPECT_EQ(stored()["levelopen_3"], true);
    EXPECT_EQ(stored()["levelCompletedPoints_3"], true);
}

}  // namespace
}  // namespace mg::shell
