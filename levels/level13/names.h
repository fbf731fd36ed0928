// The Lantern Lodge: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// The four rooms of the lodge, and the balcony over the gorge.
constexpr Flag porchShown = hit();
constexpr Flag workshopShown = hit(1);
constexpr Flag galleryShown = hit(2);
constexpr Flag stairShown = hit(3);
constexpr Flag balconyShown = hit(4);

/// The four lanterns of the workshop, each painted with one count of the mask chest.
constexpr Flag lanternSeen(int lantern) {
    return hit(4 + lantern);
}
inline const Condition allLanternsSeen = hits(5, 8);
constexpr Flag sewingBoxOpen = hit(9);
constexpr Flag maskChestOpen = hit(10);
constexpr Flag drumSeen = hit(12);
constexpr Flag toolRollOpen = hit(13);
constexpr Flag chiselSet = hit(14);
constexpr Flag blockCarved = hit(15);
constexpr Flag paperRead = hit(16);
constexpr Flag shrineOpen = hit(17);
/// The five faces of the spirit door, each filled by its own mask.
constexpr Flag maskIn(int mask) {
    return hit(17 + mask);
}
constexpr Flag spiritDoorOpen = hit(23);
constexpr Flag drumLockOpen = hit(24);
constexpr Flag pairsMatched = hit(25);
constexpr Flag leftPanelOff = hit(26);
constexpr Flag rightPanelOff = hit(27);
constexpr Flag firstFanIn = hit(28);
constexpr Flag fanScreenOpen = hit(30);
constexpr Flag lacquerBoxOpen = hit(31);
constexpr Flag orderScrollOpen = hit(32);
constexpr Flag seqLockOpen = hit(33);
/// The four paper lamps, each lit by a candle.
constexpr Flag lampLit(int lamp) {
    return hit(33 + lamp);
}
constexpr Flag greenSet = hit(38);
constexpr Flag blueSet = hit(39);
constexpr Flag yellowSet = hit(40);
constexpr Flag redSet = hit(41);
inline const Condition allColoursSet = hits(38, 41);
constexpr Flag altarFed = hit(42);
constexpr Flag altarLit = hit(43);
constexpr Flag fireLockOpen = hit(44);
constexpr Flag offeringBowlOpen = hit(45);
constexpr Flag firstCoinIn = hit(46);
constexpr Flag coinBoxOpen = hit(48);
constexpr Flag firstBallIn = hit(49);
constexpr Flag secondBallIn = hit(50);
constexpr Flag dragonOpen = hit(51);
constexpr Flag exitOpening = hit(52);
constexpr Flag stairGateOpen = hit(53);

constexpr Item firstMask = obj(1);
constexpr Item secondMask = obj(2);
constexpr Item thirdMask = obj(3);
constexpr Item chisel = obj(4);
constexpr Item mallet = obj(5);
constexpr Item fourthMask = obj(6);
constexpr Item paper = obj(7);
constexpr Item fifthMask = obj(8);
constexpr Item prybar = obj(9);
constexpr Item firstFan = obj(10);
constexpr Item secondFan = obj(11);
constexpr Item brush = obj(12);
constexpr Item scrollKey = obj(13);
constexpr Item stairKey = obj(14);
/// The four candles, counted; each lights whichever paper lamp it is brought to.
inline const Items candles = items(15, 18);
constexpr Item redStick = obj(19);
constexpr Item greenStick = obj(20);
constexpr Item blueStick = obj(21);
constexpr Item yellowStick = obj(22);
constexpr Item ember = obj(23);
constexpr Item firstBall = obj(24);
constexpr Item bronzeCoin = obj(25);
constexpr Item silverCoin = obj(26);
constexpr Item secondBall = obj(27);
constexpr Item gateKey = obj(28);

}  // namespace mg
