// The coin offers that go through outside clients. Their notices may come on any screen, and more than once.
#pragma once

#include "shell/purse.h"
#include "shell/sounds.h"

namespace mg::shell {

class OutsideOffers {
public:
    /// Starts the clients. `adblock` is the banner's placeholder;
    OutsideOffers(Device& device, const Services& services, Purse& purse, Sounds& sounds, Node& adblock);
    OutsideOffers(const OutsideOffers&) = delete;

    /// False if this device has no way to carry the offer out.
    bool run(Offer offer);
    /// No video is asked for while the app is idle or in the background.
    void setAway(bool away) { advar_ = away; }

private:
    void hear(Advertising::Notice notice);
    bool showRewardedVideoAd();
    bool sharecomplete(const std::string& message);
    bool postFun();
    bool sharemessage();

    Device& device_;
    const Services& services_;
    Purse& purse_;
    Sounds& sounds_;
    Node& adblock_;
    std::string urlStr_;
    std::optional<Blob> shareImage_;
    bool advar_ = false;
};

}  // namespace mg::shell
