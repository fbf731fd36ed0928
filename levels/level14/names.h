// The Sultan's Galleon: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

constexpr Flag sternLockerOpen = hit(4);
constexpr Flag lampFilled = hit(5);
constexpr Flag lampLit = hit(6);
constexpr Flag compassChestOpen = hit(7);
constexpr Flag cushionTurned = hit(8);
constexpr Flag coinJarOpen = hit(9);
constexpr Flag spicePotOpen = hit(10);
constexpr Flag inkPotOpen = hit(11);
/// The four pearls of the pearl-diver's shell, each in its own hollow.
constexpr Flag firstPearlIn = hit(12);
inline const Condition allPearlsIn = hits(12, 15);
/// The five coins of the treasury door.
constexpr Flag firstCoinIn = hit(16);
inline const Condition allCoinsIn = hits(16, 20);
constexpr Flag chartRead = hit(21);
constexpr Flag astrolabeOpen = hit(22);
constexpr Flag starMapSeen = hit(23);
constexpr Flag starLidOpen = hit(24);
constexpr Flag constellationSet = hit(25);
constexpr Flag spiceBoxOpen = hit(26);
constexpr Flag tilesSolved = hit(27);
constexpr Flag portHatchOpen = hit(28);
constexpr Flag starboardHatchOpen = hit(29);
constexpr Flag firstKeyIn = hit(30);
inline const Condition bothKeysIn = hits(30, 31);
/// The six divans, each searched once with the hook.
constexpr Flag divanSearched(int divan) {
    return hit(31 + divan);
}
inline const Condition allDivansSearched = hits(32, 37);
constexpr Flag firstTasselIn = hit(38);
inline const Condition allTasselsIn = hits(38, 43);
constexpr Flag verseRead = hit(44);
constexpr Flag sextantCaseOpen = hit(45);
constexpr Flag hookahLit = hit(46);
constexpr Flag sunMaskLit = hit(47);
constexpr Flag eyeCaseOpen = hit(48);
constexpr Flag firstEyeIn = hit(49);
inline const Condition bothEyesIn = hits(49, 50);
constexpr Flag sternChestOpen = hit(51);
constexpr Flag logRead = hit(52);
constexpr Flag tillerBoxOpen = hit(53);
constexpr Flag pouchOpen = hit(54);

constexpr Item lampOil = side(1);
constexpr Item wick = side(2);
/// The five coins of the treasury door, each of its own metal and stamp.
constexpr Item crescentCoin = side(3);
constexpr Item sunCoin = side(4);
constexpr Item starCoin = side(5);
constexpr Item spicePot = side(6);
constexpr Item shipCoin = side(7);
/// The four pearls, counted while they are carried.
inline const Items pearls = items(8, 11);
constexpr Item lotusCoin = side(12);
constexpr Item sailingChart = side(13);
constexpr Item starKey = side(14);
constexpr Item brassKey = side(15);
/// Two hatch cranks: either opens either hatch.
inline const Items cranks = items(16, 17);
inline const Items hatchKeys = items(18, 19);
constexpr Item boatHook = side(20);
inline const Items tassels = items(21, 26);
constexpr Item verse = side(27);
constexpr Item ember = side(28);
constexpr Item sunMask = side(29);
inline const Items eyes = items(30, 31);
constexpr Item sternKey = side(32);
constexpr Item captainsLog = side(33);
constexpr Item leatherPouch = side(34);
constexpr Item helmSpoke = side(35);

}  // namespace mg
