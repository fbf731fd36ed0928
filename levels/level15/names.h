// The Jeweller-King's Tomb: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

constexpr Flag stoneLifted = hit(6);
/// The five gold plaques of the sealed door, each in its own hollow.
inline const Condition sealComplete = hits(7, 11);
constexpr Flag buttClueSeen = hit(12);
constexpr Flag buttSolved = hit(13);
constexpr Flag starOpen = hit(14);
constexpr Flag pot1Open = hit(15);
constexpr Flag plantOpen = hit(16);
/// The four amulets of the scarab altar.
inline const Condition altarComplete = hits(17, 20);
constexpr Flag knifeClueSeen = hit(21);
constexpr Flag knifeSolved = hit(22);
constexpr Flag colClueRead = hit(23);
constexpr Flag colSolved = hit(24);
constexpr Flag noClueSeen = hit(25);
constexpr Flag noSolved = hit(26);
constexpr Flag pot2Open = hit(27);
constexpr Flag door2Open = hit(28);
/// The four pigments of the colour niches: blue, green, violet, red.
inline const Condition coloursPlaced = hits(29, 32);
constexpr Flag numSolved = hit(33);
constexpr Flag pot3Open = hit(34);
constexpr Flag boxOpen = hit(35);
inline const Condition ringsComplete = hits(36, 38);
constexpr Flag fireLit1 = hit(39);
constexpr Flag fireLit2 = hit(40);
inline const Condition bothFiresLit = hits(39, 40);
constexpr Flag collSolved = hit(41);
constexpr Flag numberClueRead = hit(42);
constexpr Flag numberSolved = hit(43);
constexpr Flag roundOpen = hit(44);

/// The five gold plaques of the sealed door.
inline const Items plaques = items(1, 5);
constexpr Item cupAmulet = side(6);
constexpr Item starKey = side(7);
constexpr Item starAmulet = side(8);
constexpr Item jarAmulet = side(9);
constexpr Item plantAmulet = side(10);
constexpr Item sickle = side(11);
constexpr Item lapisPigment = side(12);
constexpr Item malachitePigment = side(13);
constexpr Item amethystPigment = side(14);
constexpr Item carnelianPigment = side(15);
constexpr Item papyrus = side(16);
constexpr Item doorKey = side(17);
constexpr Item chisel = side(18);
/// The three rings of the jewel stand.
inline const Items rings = items(19, 21);
constexpr Item boxKey = side(22);
constexpr Item torch = side(23);
constexpr Item tablet = side(24);
constexpr Item sunKey = side(25);
constexpr Item diamond = side(26);

}  // namespace mg
