/*
 * Shows the coin offers as one row of cards that slides sideways between tabs, and starts the
 * offer whose card is tapped. purchase_fun() is the common entry: it turns away an offer already
 * used today, opens the wheel itself and passes the rest to the hub's offers. Updatefun() copies
 * the purse's balance and daily use onto the panel.
 */
#include "shell/coin_panel.h"

namespace mg::shell {
namespace {

// The numeric value of each offer is part of its card's name, so renumbering the enum would need
// matching art.
constexpr std::array offers{Offer::giftWheel, Offer::video,         Offer::socialShare,
                            Offer::signIn,    Offer::secondNetwork, Offer::genericShare};
// Horizontal places of the row for tabs 1, 2 and 3; tab 2 puts it at -186.
constexpr std::array rowPlaces{430.0F, -186.0F, -800.0F};

}  // namespace

CoinPanel::CoinPanel(Node& screen, const Hub& hub)
    : node_(screen.add(hub.pack.scene("purchasepanel"))),
      hub_(hub),
      coinoption_(node_["coinoption"]),
      spinPanel_(screen, hub) {
    node_.setVisible(false);
    node_["close_bt"].on(Touch::release, [this] { node_.setVisible(false); });
    for (int tab = 1; tab <= std::ssize(rowPlaces); ++tab) {
        node_["bt" + std::to_string(tab)].on(Touch::press,
                                             [this, tab] { coinoption_.glideTo(selectTab(tab), slideTime); });
    }
    for (const Offer offer : offers) card(offer).on(Touch::tap, [this, offer] { purchase_fun(offer); });
}

Node& CoinPanel::card(Offer offer) const {
    return coinoption_["mc" + std::to_string(static_cast<int>(offer))];
}

void CoinPanel::purchaseEarn() {
    node_.setVisible(true);
    // A glide left over from an earlier tab would otherwise carry the row away from the first tab.
    coinoption_.stopTween();
    coinoption_.moveTo(selectTab(1));
}

Point CoinPanel::selectTab(int tab) {
    for (int n = 1; n <= std::ssize(rowPlaces); ++n) {
        node_["bt" + std::to_string(n)].showFrame(n == tab ? 2 : 1);
    }
    return {rowPlaces.at(tab - 1), coinoption_.position().y};
}

void CoinPanel::Updatefun() {
    node_["totalcoins"].setNumber(hub_.purse.balance());
    checkMyAllOffer();
}

void CoinPanel::checkMyAllOffer() {
    for (const Offer offer : offers) card(offer).showFrame(hub_.purse.usedToday(offer) ? 2 : 1);
}

void CoinPanel::purchase_fun(Offer offer) {
    hub_.device.log(std::to_string(static_cast<int>(offer)));
    // The daily check precedes the choice of offer, so it covers the wheel as well as the outside
    // offers.
    if (hub_.purse.usedToday(offer)) {
        showNotice("giftnotget");
    } else if (offer == Offer::giftWheel) {
        spinPanel_.doGiftBoxAction();
    } else if (!hub_.offers.run(offer)) {
        showNotice("notsup");
    }
}

void CoinPanel::showNotice(std::string_view name) {
    if (!node_.visible()) purchaseEarn();  // The video offer button stands outside the panel.
    Node& notice = node_[name];
    notice.setVisible(true);
    notice["close_bt"].on(Touch::press, [&notice] { notice.setVisible(false); });
}

}  // namespace mg::shell
