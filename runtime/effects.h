// What a rule can do. Effects are data, so that tools can read a level as well as run it.
// An object is named within the current scene, by its name or by a path such as "door9.bal1".
#pragma once

#include "runtime/facts.h"

namespace mg {

struct Effect;
using Effects = std::vector<Effect>;

namespace effect {
struct Play {
    std::string object;
    Frame from;
};
struct Show {
    std::string object;
    Frame frame;
};
struct SetVisible {
    std::string object;
    bool visible;
};
struct Set {
    Flag flag;
};
struct SetHeld {
    Items items;
    bool held;
};
struct Offer {
    Items items;
};
struct GoTo {
    std::string scene;
};
struct When {
    Condition condition;
    Effects then, otherwise;
};
enum class Act { escape, stopSounds, payCoins };
}  // namespace effect

struct Effect {
    std::variant<effect::Play, effect::Show, effect::SetVisible, effect::Set, effect::SetHeld, effect::Offer,
                 effect::GoTo, effect::When, effect::Act>
        what;
};

Effect play(std::string object, Frame from = frame(2));
Effect show(std::string object, Frame at = frame(2));
Effect reveal(std::string object);
Effect hide(std::string object);
Effect set(Flag flag);
/// Puts a spent item back in the bar, silently.
Effect giveBack(Items items);
Effect spend(Items items);
/// Lets the player pick up those that are not yet taken.
Effect offer(Items items);
Effect goTo(std::string scene);
Effect when(Condition condition, Effects then, Effects otherwise = {});
Effect escape();
Effect stopSounds();
Effect payCoins();

}  // namespace mg
