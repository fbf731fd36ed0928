// The Cloister of the Lemon Trees: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// The garden court, the press room, the bell walk, the scriptorium and the drying loggia above it.
constexpr Flag courtShown = hit(1);
constexpr Flag pressRoomShown = hit(2);
constexpr Flag bellWalkShown = hit(3);
constexpr Flag scriptoriumShown = hit(4);
constexpr Flag loggiaShown = hit(5);

/// The seven loose stones and tiles, each lifted once; the seventh has a flag of its own.
constexpr Flag stoneLifted(int stone) {
    return stone == 7 ? hit(19) : hit(5 + stone);
}
/// The five torn pieces of the rule sheet, each laid on its backing.
constexpr Flag pieceLaid(int piece) {
    return hit(11 + piece);
}
inline const Condition allPiecesLaid = hits(12, 16);
constexpr Flag ruleSheetJoined = hit(17);
constexpr Flag presserChestOpen = hit(18);
constexpr Flag bellRung = hit(20);
constexpr Flag fountainOpen = hit(21);
constexpr Flag logSplit = hit(22);
constexpr Flag mosaicSolved = hit(23);
constexpr Flag firstSealIn = hit(24);
constexpr Flag gateOpen = hit(27);
constexpr Flag pairsMatched = hit(28);
constexpr Flag sundialSeen = hit(29);
constexpr Flag lecternOpen = hit(30);
constexpr Flag glassHalfFull = hit(31);
constexpr Flag glassFull = hit(32);
constexpr Flag inkCaseOpen = hit(33);
constexpr Flag bowlLifted = hit(34);
constexpr Flag herbalRead = hit(35);
constexpr Flag pressDrawerOpen = hit(36);
constexpr Flag jarUncorked = hit(37);
constexpr Flag wellLidOpen = hit(38);
constexpr Flag hiveOpen = hit(39);
/// The three fruits, each cut once by the knife.
constexpr Flag fruitCut(int fruit) {
    return hit(39 + fruit);
}
inline const Condition allFruitCut = hits(40, 42);
/// The six halves, each squeezed once on the cup.
constexpr Flag halfPressed(int half) {
    return hit(42 + half);
}
constexpr Flag gospelOpen = hit(50);
/// The six lines of hidden writing brought out on the manuscript, one a drop of juice.
constexpr Flag lineShown(int line) {
    return hit(50 + line);
}
inline const Condition allLinesShown = hits(51, 56);

constexpr Item tornSheet = side(1);
/// The four pieces of the torn sheet besides the one it is (pieces 1 to 5 are items 2 to 6).
inline const Items sheetPieces = items(2, 6);
constexpr Item wedge = side(7);
constexpr Item clapper = side(8);
constexpr Item bronzeSeal = side(9);
constexpr Item woodSeal = side(10);
constexpr Item claySeal = side(11);
constexpr Item gateKey = side(12);
constexpr Item citronCard = side(13);
constexpr Item emptyGlass = side(14);
constexpr Item waterJug = side(15);
constexpr Item knife = side(16);
constexpr Item herbal = side(17);
constexpr Item lemonCard = side(18);
constexpr Item jarKey = side(19);
constexpr Item orangeCard = side(20);
/// The two halves of each fruit, items 21 to 26 in pairs.
constexpr Item half(int fruit, int which) {
    return side(18 + 2 * fruit + which);
}
inline const Items halves = items(21, 26);
/// The six phials of juice, one from each half.
inline const Items phials = items(27, 32);
constexpr Item gospelKey = side(33);

}  // namespace mg
