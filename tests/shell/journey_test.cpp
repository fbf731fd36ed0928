// Escapes through the shell and the real levels, as a finger would play them.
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
    /// Plays the level that the shell has opened along its route, out through its exit and back to the strip.
    void escape(int number, const std::string& route) {
        device->settle();
        LevelRoot* level = levelIn(device->stage().root());
        ASSERT_NE(level, nullptr) << "level " << number << " did not load in the shell";
        const autoplay::Player player(*device, *level);
        autoplay::replay(player, readFile(route));
        autoplay::playStep(player, "expect escaped");
        tap("500");
        EXPECT_EQ(screen(), "level");
    }
};

TEST_F(Journey, TheFirstEscapePaysItsCoinsAndTheyOutlastARestart) {
    modules = programFolder() / "modules";
    start();
    EXPECT_EQ(coins(), 100);
    tap("S1");
    escape(1, FIRST_ROUTE);
    // A hundred to start with, ten from the serpent door's sequence and twenty for the first escape.
    EXPECT_EQ(coins(), 130);
    EXPECT_EQ(stored()["levelCompletedPoints_1"], true);

    launch();
    device->settle();
    tap("play_btnm");
    EXPECT_EQ(coins(), 130);
}

// Each later level, bought by a player who has just enough, found on its page of the strip and escaped.
TEST_F(Journey, EveryLevelIsBoughtOpenedAndEscapedAndPaysItsCoins) {
    modules = programFolder() / "modules";
    for (const int number : {LEVEL_NUMBERS}) {
        if (number == 1) continue;
        SCOPED_TRACE("level " + std::to_string(number));
        const int price = checkCoinsOpen.at(number - 1);
        start({{"coinPoint", price + 10}});
        const std::string button = "S" + std::to_string(number);
        while (!device->reach(*shown(button))) tap("nextlevel 1000");
        tap(button);
        EXPECT_EQ(coins(), 10);
        EXPECT_EQ(stored()["levelopen_" + std::to_string(number)], true);
        escape(number, std::string(ROUTES) + "/level" + (number < 10 ? "0" : "") + std::to_string(number) + ".route");
        EXPECT_EQ(coins(), 10 + completionReward);
        EXPECT_EQ(stored()["levelCompletedPoints_" + std::to_string(number)], true);
    }
}

}  // namespace
}  // namespace mg::shell
