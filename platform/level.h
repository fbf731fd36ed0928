// Where the shell and a level meet. Neither knows more of the other than this.
#pragma once

#include "platform/device.h"
#include "platform/pack.h"

namespace mg {

class LevelHost {
public:
    virtual ~LevelHost() = default;
    virtual void hideLoaderAnim() = 0;
    /// Pays the puzzle reward and shows its banner.
    virtual void coin_fun() = 0;
};

class Level : public Behaviour {
public:
    enum class State { none, start, game, gover };

    virtual State state() const = 0;
    /// Tells the level which shell it runs in. A level that is never told runs by itself.
    virtual void onAdded(LevelHost& shell) = 0;
};

/// The answers of a level's puzzles by name ("img8.dol"), from which its clues are drawn.
using Codes = std::map<std::string, std::vector<int>>;

/// What a level's library exports, under the name `morrowgateLevel`.
struct LevelEntry {
    int number;
    Level& (*create)(Node& root, const Pack& pack, Device& device);
    Codes (*codes)();
};

}  // namespace mg
