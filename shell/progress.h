// Everything that outlasts a run. Each field is stored under its own name.
#pragma once

#include <array>

#include "platform/device.h"
#include "platform/store.h"

namespace mg::shell {

inline constexpr int levelCount = 20;

/// One flag for each level, counted from 1. The store has room for ten levels more than exist.
struct LevelFlags {
    std::array<bool, 30> flags{};

    bool& operator[](int level) { return flags.at(level - 1); }
    bool operator[](int level) const { return flags.at(level - 1); }
};

struct Progress {
    using Day = std::optional<double>;  ///< of the month

    double Index = 1;
    double mycoinvar = 0;  ///< 1 once a level was bought
    double coinPoint = 100;
    double giftDay = 0;  ///< which is no day
    Day lastFbShare, lastFbInvite, lastTwShare, lastcommanShare;
    LevelFlags Walkthrough, levelCompletedPoints, levelopen{{true}};
    // Despite their names, these four mean that the offer was used on its day.
    bool isFacebookAvaiable = true, isFacebookAvaiable1 = false, isTwitterAvaiable = false;
    bool commanShare = false;
    bool alllevelCompleted = false;  ///< all levels were found open at an escape

    /// A key that is missing, or holds what its field cannot, leaves the default.
    static Progress restore(const Store& store, Device& device);
    /// Sets the coin group in the store, without flushing it.
    void storeobject(Store& store) const;
    /// The same for everything else.
    void storeobject1(Store& store) const;
    /// Frees the offers that were used on another day.
    void checkshare(int today);
};

}  // namespace mg::shell
