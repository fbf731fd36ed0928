// The Charmer's Inn: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// As in the first level, the rooms take hit(1) to hit(5), so named flags start at 6.
constexpr Flag waterJarOpen = hit(6);
constexpr Flag sealedJarBroken = hit(7);
constexpr Flag grainSackOpen = hit(8);
constexpr Flag copperPotOpen = hit(9);
constexpr Flag counterDrawerOpen = hit(10);
constexpr Flag cratePried = hit(11);
constexpr Flag snakeBasketOpen = hit(12);
constexpr Flag casketOpen = hit(13);
// The sockets count on from here, one flag for each scarab, so hit(15) to hit(23) are taken
// although they have no names.
constexpr Flag firstScarabIn = hit(14);
inline const Condition allScarabsIn = hits(14, 23);
constexpr Flag scarabStoneOpen = hit(24);
constexpr Flag teaShelfSeen = hit(25);
constexpr Flag teaChestOpen = hit(26);
constexpr Flag noteUnfolded = hit(27);
constexpr Flag tileDoorOpen = hit(28);
constexpr Flag basketsSeen = hit(29);
constexpr Flag cedarCabinetOpen = hit(30);
constexpr Flag tileStripSeen = hit(31);
constexpr Flag cipherChestOpen = hit(32);
// sunSet and moonSet must stay neighbours in this order, because the sockets give the sun disc the
// first flag and the moon amulet the next.
constexpr Flag sunSet = hit(33);
constexpr Flag moonSet = hit(34);
constexpr Flag charmersBoxOpen = hit(35);
constexpr Flag gateOpen = hit(36);
constexpr Flag cardChestOpen = hit(37);
constexpr Flag clocksSeen = hit(38);
constexpr Flag clockCofferOpen = hit(39);
constexpr Flag firstEyeSet = hit(40);
constexpr Flag secondEyeSet = hit(41);
constexpr Flag trailSeen = hit(42);
constexpr Flag compassChestOpen = hit(43);
constexpr Flag basinFilled = hit(44);
constexpr Flag lampsLit = hit(45);
constexpr Flag lotusShrineOpen = hit(46);
/// The five cobra coffers, one in each room, all opened by the one cobra key.
constexpr Flag cofferOpen(int coffer) {
    // coffer runs from 1 to 5 and gives hit(47) to hit(51), the range of allCoffersOpen; 0 would
    // land on lotusShrineOpen.
    return hit(46 + coffer);
}
inline const Condition allCoffersOpen = hits(47, 51);
// Five stones take hit(52) to hit(56), so the next unused flag is hit(57).
constexpr Flag firstHoodStoneIn = hit(52);

// Indexing starts at 0, so scarabs[0] is side(1). props.cpp hands out the first seven and
// scenes.cpp places the last three.
inline const Items scarabs = items(1, 10);
constexpr Item sunDisc = side(11);
constexpr Item foldedNote = side(12);
constexpr Item hammer = side(13);
constexpr Item crowbar = side(14);
constexpr Item moonAmulet = side(15);
constexpr Item charmersBox = side(16);
constexpr Item boxKey = side(17);
constexpr Item gateHandle = side(18);
constexpr Item firstCatsEye = side(19);
constexpr Item secondCatsEye = side(20);
constexpr Item ewer = side(21);
constexpr Item taper = side(22);
constexpr Item cobraKey = side(23);
// hoodStones[0] lies in coffer 1 and hoodStones[4] in coffer 5.
inline const Items hoodStones = items(24, 28);

}  // namespace mg
