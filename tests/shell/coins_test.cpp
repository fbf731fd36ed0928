/*
 * Checks how coins are earned and spent, which flags the store keeps for it, and how the wheel
 * draws and pays. Most tests put the shell on a chosen store, tap through an offer, let a fake
 * client answer, and then compare the balance and the saved JSON with what they expect. The day
 * and the luck are set by the test, so daily limits and prizes are repeatable. A start without a
 * store keeps the file from before, which is how a restart is played.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "phone.h"
#include "shell/gift_wheel.h"

namespace mg::shell {
namespace {

using Coins = Phone;
using Days = Phone;
using Wheel = Phone;
using enum Advertising::Notice;
using enum SocialNetwork::Outcome;

/// How the store's file was touched while the action ran: R for a whole replacement, W for a write in place.
std::string writesDuring(const std::filesystem::path& folder, const Action& action) {
    // Non-blocking, so that with no events the read returns -1 at once; the loop below then never
    // runs and the result is empty.
    const int watch = inotify_init1(IN_NONBLOCK);
    // A file renamed into place shows up as IN_MOVED_TO, one written in place as IN_MODIFY.
    inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO | IN_MODIFY);
    action();
    // The events are read in place through a cast, so the buffer needs their alignment.
    alignas(inotify_event) std::array<char, 4096> events{};
    const auto size = read(watch, events.data(), events.size());
    close(watch);
    std::string writes;
    for (const char* at = events.data(); at < events.data() + size;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(at);
        // Past the fixed header lies the file's name, padded to event.len bytes; adding that
        // length below reaches the next event.
        at += sizeof event;
        if (at == std::string_view("room1.json")) writes += (event.mask & IN_MODIFY) != 0 ? 'W' : 'R';
        at += event.len;
    }
    return writes;
}

TEST_F(Coins, EachOccasionChangesTheBalanceAndItsFlagsInOneWrite) {
    // Reports the same outcome twice, to show that a repeat pays nothing more. The callback is
    // held by reference because start() replaces it after this table is built.
    const auto twice = [](auto& report, auto what) {
        return [&report, what] {
            report(what);
            report(what);
        };
    };
    const Json videoUsed{{"isFacebookAvaiable", true}, {"lastFbShare", 5}};
    const Json sheetUsed{{"commanShare", true}, {"lastcommanShare", 5}};
    struct Row {
        Json store;
        std::string taps;
        Json changes;
        int coins;
        Action answer = [] {};
    };
    // Prices are tried at their edge: 250 coins buy level 2 and leave 0, while 249 buy nothing. An
    // escape pays 20 with 19 levels open, but with 20 open it pays nothing and sets
    // alllevelCompleted.
    const std::vector<Row> rows{
        {{}, "S1 startbtn exit", {{"levelCompletedPoints_1", true}}, 120},
        {{{"levelCompletedPoints_1", true}}, "S1 startbtn exit", {}, 100},
        {openUpTo(19), "S1 startbtn exit", {{"levelCompletedPoints_1", true}}, 120},
        {openUpTo(20), "S1 startbtn exit", {{"alllevelCompleted", true}}, 100},
        {{}, "S1 startbtn Menu_bt levelSelect", {}, 100},
        {{}, "S1 startbtn puzzle", {}, 110},
        {{{"coinPoint", 250}}, "S2", {{"levelopen_2", true}, {"mycoinvar", 1}}, 0},
        {{{"coinPoint", 249}}, "S2 purchasepanel.close_bt", {}, 249},
        {{{"coinPoint", 900}, {"levelopen_2", true}}, "S2", {}, 900},
        {{{"coinPoint", 25}},
         "S1 startbtn walkthrough_bt btnok walkthrough_bt",
         {{"Walkthrough_1", true}},
         0},
        {{{"coinPoint", 24}}, "S1 startbtn walkthrough_bt btnearn purchasepanel.close_bt", {}, 24},
        {{{"alllevelCompleted", true}}, "S1 startbtn walkthrough_bt exit", {}, 100},
        {{}, "earn_bt mc1 spinbt 3000 close_bt mc1 giftnotget.close_bt", {{"giftDay", 5}}, 125},
        {{}, "earn_bt mc1 close_bt mc1", {}, 100},
        {{}, "earn_bt mc2", videoUsed, 125, twice(clients.notify, videoRewarded)},
        {{}, "earn_bt mc2", {}, 100, twice(clients.notify, videoClosed)},
        {{}, "earn_bt bt2 500 mc3", videoUsed, 125, twice(clients.reportPost, finished)},
        {{}, "earn_bt bt2 500 mc3", {}, 100, twice(clients.reportPost, cancelled)},
        {{}, "earn_bt bt2 500 mc3", {}, 100, twice(clients.reportPost, failed)},
        {videoUsed, "earn_bt bt2 500 mc3 giftnotget.close_bt", {}, 100, twice(clients.notify, videoRewarded)},
        {{}, "earn_bt bt3 500 mc11", sheetUsed, 125, twice(clients.reportSheet, false)},
        {sheetUsed, "earn_bt bt3 500 mc11 giftnotget.close_bt", {}, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.taps + " from " + row.store.dump());
        // A null store would make launch() keep the previous row's file; an empty object starts
        // from the defaults.
        start(row.store.is_null() ? Json::object() : row.store);
        // Taken after the start, so that defaults filled in by then do not count as changes.
        const Json before = stored();
        Json expected = before;
        if (!row.changes.is_null()) expected.update(row.changes);
        expected["coinPoint"] = row.coins;

        const std::string writes = writesDuring(folder.path, [&] {
            tap(row.taps);
            row.answer();
        });
        // An empty patch means equal documents, and a failure prints just the entries that differ.
        EXPECT_EQ(Json::diff(expected, stored()), Json::array());
        EXPECT_EQ(coins(), row.coins);
        // A single R means that the balance and its flags were saved together; an occasion that
        // changes nothing must not touch the file.
        EXPECT_EQ(writes, expected == before ? "" : "R");
    }
}

TEST_F(Coins, ANewPlayerHasAHundredAndTheFirstLevel) {
    start();
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(stored().size(), 103U);
    EXPECT_TRUE(stored().at("lastFbShare").is_null());
    int costs = 0;
    for (int level = 1; level <= levelCount; ++level) {
        // Level 1 is open from the start and shows no cost, so the sum covers the levels from 2
        // on.
        const Node* cost = shown("S" + std::to_string(level) + ".txt_mc.txt");
        EXPECT_EQ(cost != nullptr, level > 1);
        if (cost) costs += cost->number();
    }
    EXPECT_EQ(costs, 8610);
}

TEST_F(Coins, AnUnusableValueTakesItsDefaultAndTheOthersSurvive) {
    for (const Json& balance : {Json(-5), Json("many"), Json(true), Json(nullptr), Json::array({1})}) {
        start({{"coinPoint", balance}, {"levelopen_2", 1}, {"levelopen_3", true}});
        EXPECT_EQ(coins(), 100) << balance;
        EXPECT_EQ(stored()["levelopen_2"], false);
        EXPECT_EQ(stored()["levelopen_3"], true);
        // One entry for the balance and one for levelopen_2, whose 1 is a number and not a
        // boolean.
        EXPECT_EQ(device->logged().size(), 2U);
    }
}

TEST_F(Coins, TheGameGoesOnWhereNothingCanBeSaved) {
    services.storeFolder /= "missing";
    start();
    tap("S1 startbtn exit");
    // Read from the screen, because coins() would need the stored file, which does not exist here.
    EXPECT_EQ(shown("totalcoins")->number(), 120);
}

TEST_F(Days, AnOfferIsUsedOnlyOnItsOwnDayOfTheMonth) {
    const auto used = [this] {
        start();
        tap("earn_bt");
        std::string numbers;
        for (const std::string n : {"1", "2", "3", "4", "10", "11"}) {
            // Frame 2 is how an offer shows that it has been used.
            if (shown("mc" + n)->frame() == 2) numbers += n + ' ';
        }
        return numbers;
    };
    services.dayOfMonth = 1;
    EXPECT_EQ(used(), "") << "a new player on the first of a month";
    tap("mc1 spinbt 3000 close_bt bt3 500 mc11");
    clients.reportSheet(true);
    EXPECT_EQ(used(), "1 11 ");
    services.dayOfMonth = 2;
    EXPECT_EQ(used(), "");
    clients.notify(videoRewarded);
    EXPECT_EQ(used(), "2 3 ");
    services.dayOfMonth = 1;
    EXPECT_EQ(used(), "1 ") << "the wheel has only its day, the others a flag that another day cleared";
    // The first 100, and 25 each for the wheel, the sheet and the video.
    EXPECT_EQ(coins(), 175);
}

TEST_F(Wheel, ItPaysWhatItShowsAndCannotBeClosedMeanwhile) {
    const std::array prizes{25, 35, 50, 75, 90, 100, 115, 130};
    for (int draw = 1; draw <= 8; ++draw) {
        // Dividing by 7.01 keeps the luck below 1: the eighth draw gets 7 / 7.01, about 0.9986.
        luck = (draw - 1) / 7.01;
        // A fresh store each time, or the spin of the draw before would still count as used today.
        start(Json::object());
        tap("earn_bt mc1");
        const Point close = shown("close_bt")->bounds().centre(), spin = shown("spinbt")->bounds().centre();
        // Taps the points directly on every tick, since tap() would throw once a button is out of
        // reach. The balance must stay at 100 until zel leaves its first frame, then hold the full
        // prize.
        for (device->tap(spin); shown("lockk")->frame() < 24; device->advance(displayTick)) {
            device->tap(close);
            device->tap(spin);
            ASSERT_TRUE(shown("spinPanel"));
            ASSERT_EQ(coins(), shown("zel")->frame() == 1 ? 100 : 100 + prizes[draw - 1]);
        }
        EXPECT_EQ(shown("num")->frame(), 38 + draw);
        EXPECT_EQ(shown("prize")->number(), prizes[draw - 1]);
        device->tap(close);
        EXPECT_FALSE(shown("spinPanel"));
        EXPECT_EQ(shown("purchasepanel.mc1")->frame(), 2);
    }
}

TEST_F(Wheel, TheLeastAndTheGreatestDrawHaveHalfTheChance) {
    std::array<int, 8> counts{};
    // The 140 values are spread evenly over 0 to 1. Times 7, the first ten stay below 0.5 and give
    // 1, the next twenty lie between 0.5 and 1.5 and give 2, and the last ten give 8.
    for (int i = 0; i < 140; ++i) ++counts.at(generateRandom(1, 8, [i] { return (i + 0.5) / 140; })[0] - 1);
    EXPECT_EQ(counts, (std::array{10, 20, 20, 20, 20, 20, 20, 10}));
}

TEST_F(Wheel, LeavingMidwayKeepsEitherThePrizeOrTheSpin) {
    // Left after 100 or 800 ms, the spin is unpaid and the wheel opens again; after 1300 ms the 25
    // coins are kept and the wheel is refused.
    for (const auto& [wait, paid] : {std::pair{"100", false}, {"800", false}, {"1300", true}}) {
        start(Json::object());
        tap(std::string("S1 startbtn Menu_bt earn_bt mc1 spinbt ") + wait);
        device->pressBack();
        tap("yes_btn 5000 earn_bt mc1");
        EXPECT_EQ(coins(), paid ? 125 : 100);
        EXPECT_TRUE(shown(paid ? "giftnotget" : "spinPanel"));
    }
}

}  // namespace
}  // namespace mg::shell
