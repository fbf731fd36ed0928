// The Falconers' Eyrie: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// Scarabs 1 to 4 give 6 to 9, the range of allScarabsOpened; 0 would give the flag of room img5.
constexpr Flag scarabOpened(int scarab) {
    return hit(5 + scarab);
}
inline const Condition allScarabsOpened = hits(6, 9);
constexpr Flag scarabChestOpen = hit(10);
constexpr Flag perchesSeen = hit(11);
constexpr Flag mewsCupboardOpen = hit(12);
constexpr Flag firstEyeSet = hit(13);
constexpr Flag secondEyeSet = hit(14);
inline const Condition bothEyesSet = hits(13, 14);
constexpr Flag agavePotOpen = hit(15);
constexpr Flag waterJarOpen = hit(16);
constexpr Flag hideMoved = hit(17);
constexpr Flag cactusPotOpen = hit(18);
constexpr Flag altarStoneOpen = hit(19);
/// The five balls, in the order of their locks.
constexpr Flag ballSet(int ball) {
    return hit(19 + ball);
}
// Balls 1 to 5 give 25 to 29, the range that the orrery puzzle needs, right after ballSet's 20 to
// 24. A sixth ball would land on orreryOpen.
constexpr Flag ballTurned(int ball) {
    return hit(24 + ball);
}
constexpr Flag orreryOpen = hit(30);
constexpr Flag caseCut = hit(31);
constexpr Flag chestOpen = hit(32);
constexpr Flag starsSolved = hit(33);
constexpr Flag planksSplit = hit(34);
constexpr Flag windBoxOpen = hit(35);
constexpr Flag firstBladeIn = hit(36);
inline const Condition bothBladesIn = hits(36, 37);
constexpr Flag gateOpen = hit(38);
constexpr Flag firstQuiverEmptied = hit(39);
constexpr Flag secondQuiverEmptied = hit(40);
// Goes with the rest in img32, whichever arrow is put there; the chest in img34 needs it.
constexpr Flag firstArrowSet = hit(41);
constexpr Flag secondArrowSet = hit(42);
constexpr Flag sunChestOpen = hit(43);
constexpr Flag moonChestOpen = hit(44);
constexpr Flag firstWingIn = hit(45);
inline const Condition bothWingsIn = hits(45, 46);
constexpr Flag coffer2Open = hit(47);
constexpr Flag letterUnfolded = hit(48);
constexpr Flag nicheOpen = hit(49);
constexpr Flag falconFed = hit(50);
constexpr Flag hutchOpen = hit(51);
constexpr Flag sandSwept = hit(52);
constexpr Flag tracksChestOpen = hit(53);
constexpr Flag cardsSolved = hit(54);
constexpr Flag firstFeatherIn = hit(55);
// The feathers take 55 to 58 in the order in which addItems lists them, so the wing feather sets
// hit(57).
inline const Condition allFeathersIn = hits(55, 58);

// addScenes passes 1 to 4 to itmtaken to reveal the found scarabs, so these item numbers must
// match the puchi numbers.
inline const Items scarabs = items(1, 4);
constexpr Item firstEye = side(5);
constexpr Item secondEye = side(6);
constexpr Item reedCase = side(7);
/// The ball items, in the order of the balls that they become.
inline const Items balls{side(8), side(9), side(11), side(12), side(10)};
constexpr Item hookKnife = side(13);
// Opens the chest, then the coffer in img37. That order is forced: the coffer lies beyond the
// gate, whose key needs both blades, and the first blade is in the chest.
constexpr Item bronzeKey = side(14);
constexpr Item firstBlade = side(15);
constexpr Item hatchet = side(16);
constexpr Item secondBlade = side(17);
constexpr Item gateKey = side(18);
inline const Items arrows = items(19, 20);
constexpr Item leftWing = side(21);
constexpr Item rightWing = side(22);
constexpr Item wingFeather = side(23);
constexpr Item letter = side(24);
constexpr Item tailFeather = side(25);
constexpr Item meat = side(26);
constexpr Item hutchKey = side(27);
constexpr Item sandTablet = side(28);
constexpr Item crestFeather = side(29);
constexpr Item breastFeather = side(30);
constexpr Item sunDisc = side(31);

}  // namespace mg
