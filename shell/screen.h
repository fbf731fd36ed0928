// What the shell's screens and panels share. Each is attached to its own node, and dies with it.
#pragma once

#include "shell/outside_offers.h"

namespace mg::shell {

/// Showing a screen discards the one before, with all that was running on it.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void showTitle() = 0;
    virtual void showLevelSelect() = 0;
    virtual void showLevel(int lev) = 0;
    /// Shows level select, and there the completion reward if one is due.
    virtual void showEscaped(int lev) = 0;
};

/// What outlasts the screens.
struct Hub {
    Device& device;
    const Pack& pack;
    const Services& services;
    Purse& purse;
    Sounds& sounds;
    OutsideOffers& offers;
    Navigator& navigator;

    void browse(const std::string& address) const {
        if (services.browser) services.browser->open(address);
    }
};

class Screen : public Behaviour {
public:
    /// Brings the coin texts and the offers up to date. It runs on arrival and after every change.
    virtual void Updatefun() {}
};

/// How long anything takes to slide into place.
inline constexpr Millis slideTime{500};

}  // namespace mg::shell
