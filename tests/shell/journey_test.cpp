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

    /// Scrolls the strip to the level's button.
    std::string reach(int number) {
        std::string button = "S" + std::to_string(number);
        while (!device->reach(*shown(button))) tap("nextlevel 1000");
        return button;
    }

    static std::string routeOf(int number) {
        return std::string(ROUTES) + "/level" + (number < 10 ? "0" : "") + std::to_string(number) + ".route";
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
        tap(reach(number));
        EXPECT_EQ(coins(), 10);
        EXPECT_EQ(stored()["levelopen_" + std::to_string(number)], true);
        escape(number, routeOf(number));
        EXPECT_EQ(coins(), 10 + completionReward);
        EXPECT_EQ(stored()["levelCompletedPoints_" + std::to_string(number)], true);
    }
}

// A new player on the desktop, who has only the coins that the game pays: the wheel, the trailer and the share
// sheet once a day, and each first escape. The game starts afresh each day, and on some days once more, so the store
// carries everything; each level is bought as soon as the balance covers it, and escaped along its route.
TEST_F(Journey, ANewPlayerEarnsEveryLevelDayByDayAndEscapesThemAll) {
    modules = programFolder() / "modules";
    desktopClients = true;
    const auto key = [](const char* name, int level) { return name + std::to_string(level); };
    const auto offersUsed = [this] {
        std::string used;
        for (const char* offer : {"mc1", "mc2", "mc11"}) used += shown(offer)->frame() == 2 ? '1' : '0';
        return used;
    };

    services.dayOfMonth = 1;
    start();
    int balance = 100;
    EXPECT_EQ(coins(), balance);
    tap("S1");
    escape(1, routeOf(1));
    EXPECT_EQ(coins(), balance += puzzleReward + completionReward);

    const std::array monthLengths{31, 28, 31, 30};
    int next = 2, day = 1, month = 0, days = 0;
    for (; next <= levelCount; ++days) {
        SCOPED_TRACE("day " + std::to_string(day) + " of month " + std::to_string(month + 1));
        ASSERT_LT(month, 4) << "still " << balance << " coins for level " << next;
        if (days > 0) {
            services.dayOfMonth = day;
            start();
            EXPECT_EQ(coins(), balance) << "the store lost coins overnight";
        }
        tap("earn_bt");
        EXPECT_EQ(offersUsed(), "000") << "each day brings its offers afresh";
        luck = days * 0.37 - static_cast<int>(days * 0.37);
        tap("mc1 spinbt 3000");
        const int prize = shown("prize")->number();
        tap("close_bt");
        EXPECT_EQ(coins(), balance += prize);
        tap("mc2 11000");
        EXPECT_EQ(coins(), balance += shareReward) << "the trailer watched to its end";
        tap("bt3 500 mc11 copy_bt 1000");
        EXPECT_EQ(coins(), balance += shareReward) << "the share sheet";
        EXPECT_EQ(offersUsed(), "111");
        tap("purchasepanel.close_bt");

        if (days % 5 == 1) {
            start();
            tap("earn_bt");
            EXPECT_EQ(offersUsed(), "111") << "a second start on the same day";
            tap("mc1 giftnotget.close_bt mc2 giftnotget.close_bt purchasepanel.close_bt");
            EXPECT_EQ(coins(), balance);
        }

        for (int price; next <= levelCount && balance >= (price = checkCoinsOpen.at(next - 1)); ++next) {
            SCOPED_TRACE("level " + std::to_string(next));
            tap(reach(next));
            EXPECT_EQ(coins(), balance -= price);
            EXPECT_EQ(stored()[key("levelopen_", next)], true);
            escape(next, routeOf(next));
            // Escapes pay only while some level is still locked.
            EXPECT_EQ(coins(), balance += next < levelCount ? completionReward : 0);
        }
        if (next <= levelCount) {
            tap(reach(next) + " purchasepanel.close_bt");
            EXPECT_EQ(coins(), balance) << "a level that the balance does not cover";
            EXPECT_EQ(stored()[key("levelopen_", next)], false);
        }

        if (++day > monthLengths.at(month)) {
            day = 1;
            ++month;
        }
    }

    start();
    EXPECT_EQ(coins(), balance);
    const Json store = stored();
    for (int level = 1; level <= levelCount; ++level) {
        EXPECT_EQ(store[key("levelopen_", level)], true) << level;
        EXPECT_EQ(store[key("levelCompletedPoints_", level)], level < levelCount) << level;
    }
    EXPECT_EQ(store["alllevelCompleted"], true);
}

}  // namespace
}  // namespace mg::shell
