// The Serpent Temple: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

/// The four carved stones that slide aside on a touch, each over one thing.
constexpr Flag stoneMoved(int stone) {
    return hit(5 + stone);
}
/// The five sockets of the serpent door, filled in any order.
constexpr Flag firstSocketFilled = hit(10);
inline const Condition serpentDoorFull = hits(10, 14);
constexpr Flag idolCrowned = hit(15);
constexpr Flag jaguarFriezeSeen = hit(16);
constexpr Flag jadeBoxOpen = hit(17);
constexpr Flag basinFilled = hit(18);
constexpr Flag turtleShrineOpen = hit(19);
constexpr Flag nicheUnlocked = hit(20);
constexpr Flag offeringsLaid = hit(21);
constexpr Flag fireLit = hit(22);
constexpr Flag serpentFed = hit(23);
constexpr Flag sunWheelTurned = hit(24);
constexpr Flag gateBarLifted = hit(25);
constexpr Flag gateOpen = hit(26);
/// The four clues of the sanctum's locks, each seen in a room of its own.
constexpr Flag sanctumClueSeen(int lock) {
    return hit(25 + 2 * lock);
}
constexpr Flag sanctumLockOpen(int lock) {
    return hit(26 + 2 * lock);
}
/// The four skulls of the bone shrine, each given an eye.
constexpr Flag skullFed(int skull) {
    return hit(34 + skull);
}
inline const Condition allSkullsFed = hits(35, 38);
constexpr Flag boneShrineOpen = hit(39);
constexpr Flag ashChestOpen = hit(40);
constexpr Flag scrollUnrolled = hit(41);
constexpr Flag stepDoorOpen = hit(42);
constexpr Flag maskWoken = hit(43);

/// The five jade offerings, counted on one pile.
inline const Items offerings = items(1, 5);
constexpr Item offering = side(1);
/// The five scales of the serpent door.
inline const Items scales = items(6, 10);
constexpr Item goldenCrown = side(11);
constexpr Item waterGourd = side(12);
constexpr Item nicheKey = side(13);
constexpr Item kindling = side(14);
constexpr Item eggOfGold = side(15);
constexpr Item sunKey = side(16);
constexpr Item gateBar = side(17);
constexpr Item gateRing = side(18);
/// The four jade eyes, any one of which fits any skull.
inline const Items jadeEyes = items(19, 22);
constexpr Item boneKey = side(23);
constexpr Item scroll = side(24);
constexpr Item jadeMask = side(25);
constexpr Item lotus = side(26);

}  // namespace mg
