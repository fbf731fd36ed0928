// The Temple of Embers: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// Flags 1 to 5 belong to the rooms in addScenes, so the named ones start at 6.
constexpr Flag grassParted = hit(6);
constexpr Flag fernWatered = hit(7);
constexpr Flag emberDiscOpen = hit(8);
constexpr Flag vinesParted = hit(9);
constexpr Flag flightMuralSeen = hit(10);
constexpr Flag vanesSet = hit(11);
constexpr Flag hoopoeFed = hit(12);
constexpr Flag flockFriezeSeen = hit(13);
constexpr Flag totemCaseOpen = hit(14);
constexpr Flag nicheOpen = hit(15);
constexpr Flag ashDug = hit(16);
constexpr Flag firstEggIn = hit(17);
// Both ends count: 17 to 21 are five flags, one for each egg's socket.
inline const Condition allEggsIn = hits(17, 21);
constexpr Flag phoenixGateOpen = hit(22);
constexpr Flag letterRead = hit(23);
constexpr Flag pipChestOpen = hit(24);
constexpr Flag urnCracked = hit(25);
constexpr Flag scrollRead = hit(26);
constexpr Flag mosaicSolved = hit(27);
constexpr Flag torchLit = hit(28);
// Cages count from 1, giving 29 to 31. Cage 0 would be torchLit and cage 4 firstSkullIn.
constexpr Flag cageOpen(int cage) {
    return hit(28 + cage);
}
constexpr Flag firstSkullIn = hit(32);
inline const Condition allSkullsIn = hits(32, 34);
constexpr Flag owlGateOpen = hit(35);
constexpr Flag ashHeapStirred = hit(36);
constexpr Flag potOpen = hit(37);
constexpr Flag firstCoinIn = hit(38);
inline const Condition allCoinsIn = hits(38, 40);
constexpr Flag altarLit = hit(41);
constexpr Flag flameChestOpen = hit(42);
// The number is that of the place, 1 or 2, giving 43 or 44; either face item can set either flag.
constexpr Flag faceHung(int face) {
    return hit(42 + face);
}
inline const Condition bothFacesHung = hits(43, 44);
constexpr Flag maskChestOpen = hit(45);
constexpr Flag urnWound = hit(46);
constexpr Flag ringSolved = hit(47);
constexpr Flag wingFitted = hit(48);
constexpr Flag heronWound = hit(49);
// The second eye's socket takes the next flag, hit(51), which has no name here and must stay free.
constexpr Flag firstEyeIn = hit(50);
// Asking for both flags keeps the key in hand after its first use, whichever that is.
inline const Condition keyUsedUp = {urnWound, heronWound};

constexpr Item waterFlask = side(1);
// Props and puzzles offer the eggs by index, so the order matters: eggs[3] is side(7), found
// behind door3.
inline const Items eggs = {side(2), side(3), side(5), side(7), side(9)};
constexpr Item figs = side(4);
constexpr Item nicheKey = side(6);
constexpr Item boneScoop = side(8);
constexpr Item goldenFeather = side(10);
constexpr Item letter = side(11);
constexpr Item stoneHammer = side(12);
constexpr Item scroll = side(13);
constexpr Item emberPot = side(14);
constexpr Item torch = side(15);
inline const Items skulls = items(16, 18);
constexpr Item talon = side(19);
inline const Items coins = items(20, 22);
inline const Items faces = items(23, 24);
constexpr Item windingKey = side(25);
constexpr Item firstEye = side(26);
constexpr Item bronzeWing = side(27);
constexpr Item secondEye = side(28);

}  // namespace mg
