// The Winter Longhouse: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

/// The four runes of the rune stone, one on a carved post in each of four halls.
constexpr Flag runeSeen(int rune) {
    return hit(5 + rune);
}
inline const Condition allRunesSeen = hits(6, 9);
constexpr Flag runeStoneOpen = hit(10);
constexpr Flag cupsPoured = hit(11);
constexpr Flag hornStandOpen = hit(12);
constexpr Flag pillowOpen = hit(13);
constexpr Flag bowlOpen = hit(14);
constexpr Flag boxOpen = hit(15);
constexpr Flag pairsMatched = hit(16);
constexpr Flag candlesLit = hit(17);
constexpr Flag sledChestOpen = hit(18);
constexpr Flag loomSeen = hit(19);
constexpr Flag woolBasketOpen = hit(20);
constexpr Flag axesStruck = hit(21);
constexpr Flag shieldRackOpen = hit(22);
constexpr Flag potBoiled = hit(23);
constexpr Flag quernOpen = hit(24);
constexpr Flag hiltSet = hit(25);
constexpr Flag lampsLit = hit(26);
constexpr Flag firstGemIn = hit(27);
inline const Condition bothGemsIn = hits(27, 28);
constexpr Flag glassFilled = hit(29);
constexpr Flag glassSpiced = hit(30);
constexpr Flag glassDone = hit(31);
constexpr Flag boneBoxOpen = hit(32);
constexpr Flag gateOpen = hit(33);
constexpr Flag birdWoken = hit(34);
constexpr Flag prowChestOpen = hit(35);
/// The four braziers of the fire pit, each lit by its own kindling.
constexpr Flag fireLit(int fire) {
    return hit(35 + fire);
}
inline const Condition allFiresLit = hits(36, 39);
constexpr Flag bellowsOpen = hit(40);
constexpr Flag lockboxOpen = hit(41);

constexpr Item hornOfMead = side(1);
constexpr Item emberPot = side(2);
/// The four wax tablets, counted; each lights one candle of the tally.
inline const Items tablets = items(3, 6);
constexpr Item taper = side(7);
constexpr Item oilFlask = side(8);
constexpr Item hammer = side(9);
constexpr Item swordBlade = side(10);
constexpr Item swordHilt = side(11);
constexpr Item sword = side(12);
constexpr Item redGem = side(13);
constexpr Item blueGem = side(14);
constexpr Item resinLump = side(15);
constexpr Item honeyJar = side(16);
constexpr Item aleJug = side(17);
constexpr Item herbSprig = side(18);
constexpr Item gateKey = side(19);
constexpr Item featherNote = side(20);
constexpr Item pineTorch = side(21);
constexpr Item ironKey = side(22);
constexpr Item doorRing = side(23);

}  // namespace mg
