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

TEST_F(Journey, ABoughtLevelIsOpenedAndEscapedAndPaysItsCoins) {
    modules = programFolder() / "modules";
    start({{"coinPoint", 260}});
    tap("S2");
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(stored()["levelopen_2"], true);
    escape(2, SECOND_ROUTE);
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(stored()["levelCompletedPoints_2"], true);
}

TEST_F(Journey, TheCarnivalIsBoughtFromTheStripsSecondPageAndEscaped) {
    modules = programFolder() / "modules";
    start({{"coinPoint", 500}});
    tap("nextlevel 1000 S6");
    EXPECT_EQ(coins(), 50) << "level 6 costs 450";
    EXPECT_EQ(stored()["levelopen_6"], true);
    escape(6, CARNIVAL_ROUTE);
    EXPECT_EQ(coins(), 70);
    EXPECT_EQ(stored()["levelCompletedPoints_6"], true);
}

}  // namespace
}  // namespace mg::shell
