// The Drum-Keeper's Keep: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// Numbering starts at 6 because the five rooms in scenes.cpp take hit(1) to hit(5).
constexpr Flag planksSplit = hit(6);
constexpr Flag cabinetOpen = hit(7);
constexpr Flag hatchOpen = hit(8);
constexpr Flag logRead = hit(9);
constexpr Flag seaChestOpen = hit(10);
constexpr Flag bannerSeen = hit(11);
constexpr Flag pennantCaseOpen = hit(12);
constexpr Flag muralSeen = hit(13);
constexpr Flag sunDoorOpen = hit(14);
constexpr Flag netsHauled = hit(15);
// The sockets count on from this flag, one for each iron, so hit(17) to hit(19) are taken although
// they have no names.
constexpr Flag firstIronIn = hit(16);
inline const Condition allIronsIn = hits(16, 19);
constexpr Flag ironsTurned = hit(20);
constexpr Flag vaneBoxOpen = hit(21);
constexpr Flag weedParted = hit(22);
constexpr Flag skullOpen = hit(23);
constexpr Flag lockerOpen = hit(24);
// mask runs from 1 to 3 and gives hit(25) to hit(27), the range that allMasksLit tests; 0 would
// land on lockerOpen.
constexpr Flag maskLit(int mask) {
    return hit(24 + mask);
}
inline const Condition allMasksLit = hits(25, 27);
constexpr Flag fireShrineOpen = hit(28);
constexpr Flag sackMoved = hit(29);
// clam is 1 or 2 and gives hit(30) or hit(31); 0 would land on sackMoved.
constexpr Flag clamOpen(int clam) {
    return hit(29 + clam);
}
inline const Condition bothClamsOpen = hits(30, 31);
constexpr Flag firstPearlIn = hit(32);
inline const Condition bothPearlsIn = hits(32, 33);
constexpr Flag songRead = hit(34);
constexpr Flag drumsHeard = hit(35);
constexpr Flag songChestOpen = hit(36);
constexpr Flag firstShellIn = hit(37);
inline const Condition allShellsIn = hits(37, 42);
constexpr Flag shellCofferOpen = hit(43);
constexpr Flag chartRead = hit(44);
constexpr Flag mosaicSolved = hit(45);
constexpr Flag firstTileIn = hit(46);
inline const Condition allTilesIn = hits(46, 55);
constexpr Flag gateOpen = hit(60);

constexpr Item axe = side(1);
constexpr Item crank = side(2);
constexpr Item keepersLog = side(3);
constexpr Item scallop = side(4);
constexpr Item conch = side(5);
constexpr Item cog = side(6);
// Both ends are included and indexing starts at 0, so irons[0] is side(7) and irons[3] is
// side(10).
inline const Items irons = items(7, 10);
constexpr Item nautilus = side(11);
constexpr Item ruby = side(12);
constexpr Item boneKey = side(13);
constexpr Item starfish = side(14);
constexpr Item firebrand = side(15);
constexpr Item auger = side(16);
constexpr Item knife = side(17);
inline const Items pearls = items(18, 19);
constexpr Item song = side(20);
constexpr Item mallet = side(21);
constexpr Item sandDollar = side(22);
constexpr Item tideChart = side(23);
// scenes.cpp places these ten one by one as side(24) to side(33), so a new numbering has to change
// both places.
inline const Items tiles = items(24, 33);
constexpr Item tideWheel = side(34);

}  // namespace mg
