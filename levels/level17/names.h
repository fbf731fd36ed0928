// Clover Hive Cottage: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

/// The five toy boxes that a tap opens, one in each of hit6 to hit10.
constexpr Flag toyBoxOpen(int box) {
    return hit(5 + box);
}
/// The five painted blocks of the block castle.
inline const Condition castleBuilt = hits(11, 15);
constexpr Flag recipeUnfolded = hit(16);
constexpr Flag abacusSolved = hit(17);
constexpr Flag clockSeen = hit(18);
constexpr Flag cuckooSolved = hit(19);
constexpr Flag windowSeen = hit(20);
constexpr Flag puppetSolved = hit(21);
constexpr Flag pairsMatched = hit(22);
/// The brass key used on the three tins, hit23 to hit25.
constexpr Flag tinOpen(int tin) {
    return hit(22 + tin);
}
inline const Condition allTinsOpen = hits(23, 25);
constexpr Flag dipperIn(int pot) {
    return hit(25 + pot);
}
constexpr Flag beeIn(int pot) {
    return hit(28 + pot);
}
/// The three honeycomb tiles of the hive box, hit32 to hit34.
constexpr Flag gateOpen = hit(35);
constexpr Flag sundialSeen = hit(36);
constexpr Flag wellSolved = hit(37);
constexpr Flag dragonWound(int dragon) {
    return hit(37 + dragon);
}
inline const Condition allDragonsWound = hits(38, 40);
constexpr Flag quiltSeen = hit(44);
constexpr Flag birdhouseSolved = hit(45);
constexpr Flag cushionOpen = hit(46);
constexpr Flag mapUnfolded = hit(47);
constexpr Flag steppingSolved = hit(48);
constexpr Flag kiteSeen = hit(49);
constexpr Flag barrowSolved = hit(50);
constexpr Flag hiveOpen = hit(55);
constexpr Flag skepSmoked = hit(56);
constexpr Flag seedChestSolved = hit(57);
constexpr Flag doorUnlocked = hit(58);

/// The five painted blocks, one from each toy box.
inline const Items blocks = items(1, 5);
constexpr Item recipe = side(6);
constexpr Item dipper = side(7);
/// The three sealed tins, each read as a label; the key opens each.
constexpr Item tin1 = side(8);
constexpr Item tin2 = side(9);
constexpr Item tin3 = side(10);
constexpr Item tinKey = side(11);
/// The three toy bees, any of which wakes a pot that holds the dipper.
inline const Items bees = items(12, 14);
inline const Items combTiles = items(15, 17);
constexpr Item gateKey = side(18);
constexpr Item windKey = side(19);
/// The rabbit's ear, tail and carrot.
inline const Items rabbitParts = items(20, 22);
constexpr Item woodenDuck = side(23);
constexpr Item tinDrum = side(24);
constexpr Item gardenMap = side(25);
constexpr Item spinningTop = side(26);
constexpr Item ball = side(27);
constexpr Item hiveTool = side(28);
constexpr Item smoker = side(29);
constexpr Item doorKey = side(30);

}  // namespace mg
