// Sells the walkthrough of the hosted level, and opens it.
#pragma once

#include "shell/screen.h"

namespace mg::shell {

class WalkthroughOffer {
public:
    /// Lays it, hidden, over what the screen holds so far. `earn` opens the coin panel.
    WalkthroughOffer(Node& screen, const Hub& hub, int lev, Action earn);
    WalkthroughOffer(const WalkthroughOffer&) = delete;

    /// Makes the offer, or opens at once a walkthrough that needs no payment.
    void walkthrough_Func();
    void Updatefun() { node_["totalcoins"].setNumber(hub_.purse.balance()); }

private:
    void walkfuncomman() const;

    Node& node_;
    const Hub& hub_;
    int lev_;
};

}  // namespace mg::shell
