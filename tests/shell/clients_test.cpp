/*
 * Checks which requests the shell sends to outside services when its offers are tapped, and what
 * it shows when a service fails or is not there. The tests on Phone compare the calls that the
 * recording fakes noted down. Those on DesktopClients run the real trailer and copy sheet instead,
 * so they judge by the balance and the copied text.
 */
#include "phone.h"

namespace mg::shell {
namespace {

using Clients = Phone;
using Calls = std::vector<std::string>;

TEST_F(Clients, EachOfferMakesItsRequest) {
    start();
    // The exchange empties the list, so the later comparison covers only what the taps ask for.
    EXPECT_EQ(std::exchange(clients.calls, {}), (Calls{"ads", "push", "social"}));
    clients.isSignedIn = false;
    // Signed out, mc3 and mc4 each ask for the permission; signed in, mc3 posts.
    tap("videoOffer.mc2 earn_bt bt2 500 mc3 mc4");
    clients.isSignedIn = true;
    tap("mc3 bt3 500 mc11 120000");
    EXPECT_EQ(clients.calls,
              (Calls{"video", "public_profile", "public_profile",
                     "Morrowgate: Congrats...If you feel excited in playing our games share this game.",
                     "Morrowgate Intersting Game", "refresh"}));
    // Requests alone pay nothing, as no fake has reported an outcome.
    EXPECT_EQ(coins(), 100);
}

TEST_F(Clients, NoVideoIsAskedForInTheBackgroundAndAFailedRequestIsDropped) {
    start();
    clients.calls.clear();
    device->setActive(false);
    tap("earn_bt mc2");
    device->setActive(true);
    clients.videoFails = true;
    tap("mc2");
    EXPECT_EQ(clients.calls, Calls{});
    clients.videoFails = false;
    tap("mc2");
    EXPECT_EQ(clients.calls, Calls{"video"});
}

TEST_F(Clients, SomeNoticesMoveTheAdPlaceholderAway) {
    std::string moved;
    // Each notice gets a fresh launch, so an earlier move cannot carry over into its letter.
    for (int notice = 0; notice <= static_cast<int>(Advertising::Notice::videoRewarded); ++notice) {
        launch();
        clients.notify(static_cast<Advertising::Notice>(notice));
        moved += shown("adblock")->position().y == 850 ? 'y' : '-';
    }
    EXPECT_EQ(moved, "y-yyyy----");
}

TEST_F(Clients, AnOfferThatCannotActSaysSo) {
    services = {.storeFolder = folder.path};
    start();
    for (const char* offer : {"videoOffer.mc2", "bt2 500 mc3", "mc4", "bt3 500 mc10", "mc11"}) {
        tap(offer + std::string(" notsup.close_bt"));
        EXPECT_FALSE(shown("notsup"));
    }
    tap("close_bt earn_bt");
    EXPECT_EQ(shown("coinoption")->position().x, 430);
    EXPECT_EQ(coins(), 100);
}

TEST_F(Clients, AWalkthroughOpensBesideTheModulesOnceItIsPaidFor) {
    // The space and the # must come out as %20 and %23 in the address.
    modules /= "my games#1/modules";
    std::filesystem::create_directories(modules);
    for (const char* file : {"level1.so", "level1.pack"}) std::filesystem::copy(folder.path / file, modules);
    start({{"Walkthrough_2", true}});
    tap("S1 startbtn walkthrough_bt close_bt");
    EXPECT_EQ(clients.opened, Calls{});
    tap("walkthrough_bt btnok walkthrough_bt");
    EXPECT_EQ(clients.opened,
              Calls(2, fileAddress(folder.path) + "/my%20games%231/walkthroughs/level1.html"));
}

/// The shell with the desktop's own trailer and share sheet.
struct DesktopClients : Phone {
    DesktopClients() {
        desktopClients = true;
        launch();
        tap("4200 play_btnm S1 startbtn Menu_bt earn_bt");
    }
};

TEST_F(DesktopClients, TheTrailerPaysOnlyAtItsEndEvenIfTheLevelWasLeft) {
    // The first run is closed at 9500 ms and pays nothing; the second gets 2000 + 8000 ms and pays
    // 25.
    tap("mc2 9500 trailer.close_bt 2000");
    EXPECT_EQ(coins(), 100);
    tap("mc2 2000");
    device->pressBack();
    tap("yes_btn 8000 earn_bt");
    EXPECT_EQ(coins(), 125);
}

TEST_F(DesktopClients, TheSheetCopiesTheTextAndTheLink) {
    tap("bt3 500 mc11 copy_bt 1000 mc11 giftnotget.close_bt");
    EXPECT_EQ(copied, "Morrowgate Intersting Game\nhttps://example.com/apps/com.example.morrowgate");
    EXPECT_EQ(shown("mc11")->frame(), 2);
    EXPECT_EQ(coins(), 125);
}

}  // namespace
}  // namespace mg::shell
