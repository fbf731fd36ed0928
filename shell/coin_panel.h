// The panel of coin offers, with its tabs and its two notices.
#pragma once

#include "shell/gift_wheel.h"

namespace mg::shell {

class CoinPanel {
public:
    /// Lays it, hidden, over what the screen holds so far.
    CoinPanel(Node& screen, const Hub& hub);
    CoinPanel(const CoinPanel&) = delete;

    /// Opens it on its first tab.
    void purchaseEarn();
    /// Carries an offer out, or says why not.
    void purchase_fun(Offer offer);
    void Updatefun();

private:
    void checkMyAllOffer();
    /// Returns where the offer row belongs for that tab.
    Point selectTab(int tab);
    void showNotice(std::string_view name);
    Node& card(Offer offer) const;

    Node& node_;
    const Hub& hub_;
    Node& coinoption_;
    GiftWheel spinPanel_;
};

}  // namespace mg::shell
