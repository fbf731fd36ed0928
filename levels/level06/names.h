// The Last Carnival: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// The room views. "img4" and "img5" keep their flags far from the world flags 4 and 5.
constexpr Flag atMidway = hit(1);
constexpr Flag atCarousel = hit(2);
constexpr Flag atWagons = hit(3);
constexpr Flag atFireworks = hit(84);
constexpr Flag atBacklot = hit(85);

constexpr Flag fernParted = hit(4);
constexpr Flag posterSeen = hit(5);
constexpr Flag prizeCaseOpen = hit(6);
// The mallet's blow needs this set and crateBurst still unset: the mallet is kept after use, so
// without the second check it could strike the crate again.
constexpr Flag wedgeSet = hit(7);
constexpr Flag crateBurst = hit(8);
constexpr Flag organRollSeen = hit(9);
constexpr Flag organCaseOpen = hit(10);
constexpr Flag comedyHung = hit(11);
constexpr Flag tragedyHung = hit(12);
inline const Condition bothMasksHung = hits(11, 12);
constexpr Flag clockBoxOpen = hit(13);
constexpr Flag cardUnfolded = hit(14);
constexpr Flag diceBoxOpen = hit(15);
constexpr Flag tentUnlocked = hit(16);
constexpr Flag palmParted = hit(17);
constexpr Flag lockerOpen = hit(18);
constexpr Flag wheelsLit = hit(19);
constexpr Flag wheelBoxOpen = hit(20);
constexpr Flag lanternLit = hit(21);
constexpr Flag lanternBoxOpen = hit(22);
constexpr Flag organPlayed = hit(23);
constexpr Flag drawerOut = hit(24);
constexpr Flag ticketUnfolded = hit(25);
constexpr Flag vaneSeen = hit(26);
// The nine knobs count on from here in spindle order, which takes 27 to 35; oracleOpen follows at
// 36.
constexpr Flag firstKnobIn = hit(27);
constexpr Flag oracleOpen = hit(36);
// Bulbs run from 1 to 5, giving 37 to 41. The striker's rule in items.cpp spells that span out as
// hits(37, 41), so a change of base must be made there too.
constexpr Flag bulbIn(int bulb) {
    return hit(36 + bulb);
}
constexpr Flag strikerRung = hit(42);
constexpr Flag leftBannerSeen = hit(43);
constexpr Flag rightBannerSeen = hit(44);
constexpr Flag bannerBoxOpen = hit(45);
constexpr Flag wagonPanelSeen = hit(46);
constexpr Flag shutterSeen = hit(47);
constexpr Flag panelBoxOpen = hit(48);
constexpr Flag leftSkullIn = hit(49);
constexpr Flag rightSkullIn = hit(50);
inline const Condition bothSkullsIn = hits(49, 50);
// Charms are numbered 1 to 3 in the order items.cpp lists them, moon, sun, star, so the sun charm
// sets 52. allCharmsGone must cover the same three numbers.
constexpr Flag charmGone(int charm) {
    return hit(50 + charm);
}
inline const Condition allCharmsGone = hits(51, 53);
// The locks in img42 and img45 both need this besides their own two clues, so neither can be
// solved before the star box.
constexpr Flag starBoxOpen = hit(83);

constexpr Item wedge = side(1);
constexpr Item mallet = side(2);
constexpr Item comedyMask = side(3);
constexpr Item tragedyMask = side(4);
constexpr Item fortuneCard = side(5);
/// The nine brass knobs of the oracle, in the order of its spindles `jol1` to `jol9`.
inline const Items knobs{side(6),  side(7),  side(8),  side(10), side(12),
                         side(13), side(14), side(15), side(16)};
constexpr Item matches = side(9);
constexpr Item oilLamp = side(11);
constexpr Item ticket = side(17);
constexpr Item moonCharm = side(18);
// Order matters: bulb n is bulbs[n - 1], so item 19 sets flag 37 and shows ung1, and item 23 sets
// 41 and shows ung5.
inline const Items bulbs = items(19, 23);
constexpr Item leftSkull = side(24);
constexpr Item rightSkull = side(25);
constexpr Item sunCharm = side(26);
constexpr Item starCharm = side(31);
constexpr Item starKey = side(34);

}  // namespace mg
