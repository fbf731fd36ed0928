/*
 * Builds the effects of which a level's rules are made. Each function wraps its arguments in one
 * alternative of the variant and carries nothing out, so effects can be stored, nested through
 * when() and read before they are run.
 */
#include "runtime/effects.h"

namespace mg {

using namespace effect;

Effect play(std::string object, Frame from) {
    return {Play{std::move(object), from}};
}

Effect show(std::string object, Frame at) {
    return {Show{std::move(object), at}};
}

Effect reveal(std::string object) {
    return {SetVisible{std::move(object), true}};
}

Effect hide(std::string object) {
    return {SetVisible{std::move(object), false}};
}

Effect set(Flag flag) {
    return {Set{flag}};
}

Effect giveBack(Items items) {
    return {SetHeld{std::move(items), true}};
}

// Differs from giveBack() only in the boolean, so both arrive as the same alternative.
Effect spend(Items items) {
    return {SetHeld{std::move(items), false}};
}

Effect offer(Items items) {
    return {Offer{std::move(items)}};
}

Effect goTo(std::string scene) {
    return {GoTo{std::move(scene)}};
}

Effect when(Condition condition, Effects then, Effects otherwise) {
    return {When{std::move(condition), std::move(then), std::move(otherwise)}};
}

Effect escape() {
    return {Act::escape};
}

Effect stopSounds() {
    return {Act::stopSounds};
}

Effect payCoins() {
    return {Act::payCoins};
}

}  // namespace mg
