// Escapes through the shell and real levels, as a finger would play them.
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

class Journey : public Phone {
public:
    /// Plays the route through the level that the shell has just opened, and goes on from its escape.
    void escapeBy(const char* route) {
        device->settle();
        LevelRoot* level = levelIn(device->stage().root());
        ASSERT_NE(level, nullptr) << "the level did not load in the shell";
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
    tap("S1");
    escapeBy(FIRST_ROUTE);

    EXPECT_EQ(screen(), "level");
    // A hundred to start with, ten from the serpent door's sequence and twenty for the first escape.
    EXPECT_EQ(coins(), 130);
    EXPECT_EQ(stored()["levelCompletedPoints_1"], true);

    launch();
    device->settle();
    tap("play_btnm");
    EXPECT_EQ(coins(), 130);
}

TEST_F(Journey, TheCarnivalIsBoughtOnTheStripOpenedAndEscaped) {
    modules = programFolder() / "modules";
    start({{"coinPoint", 500}});
    tap("nextlevel 1000 S6");
    EXPECT_EQ(screen(), "game");
    EXPECT_EQ(coins(), 50) << "level 6 costs 450";
    escapeBy(CARNIVAL_ROUTE);

    EXPECT_EQ(screen(), "level");
    EXPECT_EQ(coins(), 70);
    EXPECT_EQ(stored()["levelCompletedPoints_6"], true);
    EXPECT_EQ(stored()["levelopen_6"], true);
}

}  // namespace
}  // namespace mg::shell
