// The Bayou Graves: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// Ties the level's rules together by giving one shared name to each flag and item number that its
// items, props, puzzles and scenes refer to. A drop, a visit, a tap or a solved lock sets a flag;
// props and later locks read it, and hand out the next item. Visiting img8, for example, sets flag
// 7, the lock in img9 needs it and offers the trowel, and the trowel's drop sets flag 9. Names
// start at 6 because scenes.cpp uses 1 to 5 for the rooms.
constexpr Flag slabPried = hit(6);
constexpr Flag clockGravesSeen = hit(7);
constexpr Flag clockVaultOpen = hit(8);
constexpr Flag moundDug = hit(9);
constexpr Flag boneChimeSeen = hit(10);
constexpr Flag boneVaultOpen = hit(11);
constexpr Flag shutterPried = hit(12);
constexpr Flag arrowChestOpen = hit(13);
constexpr Flag lampStonesDone = hit(14);
constexpr Flag signTurned = hit(15);
constexpr Flag moonBoxOpen = hit(16);
constexpr Flag cypressCut = hit(17);
constexpr Flag frogFed = hit(18);
constexpr Flag cryptOpen = hit(19);
// Posts run from 1 to 6, giving flags 20 to 25, the same span that allLanternsLit covers; 0 would
// give cryptOpen and 7 lanternChestOpen.
constexpr Flag lanternLit(int post) {
    return hit(19 + post);
}
inline const Condition allLanternsLit = hits(20, 25);
constexpr Flag lanternChestOpen = hit(26);
constexpr Flag moonsInOrder = hit(27);
constexpr Flag potFilled = hit(28);
constexpr Flag potBrewed = hit(29);
constexpr Flag signBoxOpen = hit(30);
constexpr Flag gearFitted = hit(31);
constexpr Flag reliquaryOpen = hit(32);
constexpr Flag bramblesBurnt = hit(33);
constexpr Flag mossCut = hit(34);
constexpr Flag gateOpen = hit(35);
constexpr Flag candleGravesSeen = hit(36);
constexpr Flag candleBoxOpen = hit(37);
constexpr Flag crossSeen = hit(38);
constexpr Flag crossBoxOpen = hit(39);
// Only this flag is passed to sockets for both stars, while door11 waits for 40 and 41, so keep
// the pair adjacent.
constexpr Flag firstStarIn = hit(40);
constexpr Flag secondStarIn = hit(41);
constexpr Flag upperPumpFed = hit(42);
constexpr Flag hubPumpFed = hit(43);
constexpr Flag lowerPumpFed = hit(44);
inline const Condition allPumpsFed = hits(42, 44);
constexpr Flag pumpVaultOpen = hit(45);
constexpr Flag maskOpen = hit(46);
// Set by the valve wheel's drop, not by the last sluice.
constexpr Flag sluicesTurned = hit(47);
constexpr Flag firstEyeIn = hit(48);
constexpr Flag secondEyeIn = hit(49);

// The gaps at 2, 4, 6, 7, 9 and 12 belong to candles.
constexpr Item crowbar = side(1);
constexpr Item trowel = side(3);
constexpr Item hammer = side(5);
constexpr Item hatchet = side(8);
constexpr Item beetle = side(10);
constexpr Item cryptKey = side(11);
/// Six candles, any of which lights any of the six lanterns.
inline const Items candles = {side(2), side(4), side(6), side(7), side(9), side(12)};
constexpr Item gear = side(13);
constexpr Item windingKey = side(14);
constexpr Item waterJug = side(15);
constexpr Item snakeRoot = side(16);
constexpr Item reliquary = side(17);
constexpr Item matches = side(18);
constexpr Item sickle = side(19);
constexpr Item gateKey = side(20);
constexpr Item silverStar = side(21);
constexpr Item goldStar = side(22);
constexpr Item greenEye = side(23);
/// Three lumps of coal, any of which fires any of the three pumps.
inline const Items coal = items(24, 26);
constexpr Item fang = side(27);
constexpr Item valveWheel = side(28);
constexpr Item amberEye = side(29);
constexpr Item doorRing = side(30);

}  // namespace mg
