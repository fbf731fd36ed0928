// The Glacier Dig: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

constexpr Flag tilesSlid = hit(6);
// The run breaks at stone 3 because 9 belongs to tarpCut: stones 1 and 2 give 7 and 8, stone 3
// gives 10.
constexpr Flag stoneOpen(int stone) {
    return stone == 3 ? hit(10) : hit(6 + stone);
}
constexpr Flag tarpCut = hit(9);
constexpr Flag iceMelted(int block) {
    return hit(12 + block);
}
inline const Condition bothIceMelted = hits(13, 14);
constexpr Flag idolSees = hit(11);
constexpr Flag lanternCaseOpen = hit(12);
constexpr Flag faceOpen = hit(15);
constexpr Flag pairsMatched = hit(16);
// addItems counts up from here, one flag for each entry of drillParts, so eight parts fill 17 to
// 24, the range that drillBuilt tests.
constexpr Flag firstPartIn = hit(17);
inline const Condition drillBuilt = hits(17, 24);
/// Each rig has two flags: the drill is in it, and it has been run.
constexpr Flag drillIn(int rig) {
    // Rig 1 takes flags 25 and 26, rig 8 takes 39 and 40; a ninth would run into firstAmberIn.
    return hit(23 + 2 * rig);
}
constexpr Flag rigRun(int rig) {
    return hit(24 + 2 * rig);
}
constexpr Flag firstAmberIn = hit(41);
inline const Condition allAmberIn = hits(41, 48);
// Set by the tap on the skull once allAmberIn holds, not by the last bead itself.
constexpr Flag skullOpen = hit(49);
constexpr Flag crateOpen(int crate) {
    return hit(50 + crate);
}
inline const Condition allCratesOpen = hits(51, 53);
constexpr Flag firstPointIn = hit(54);
inline const Condition starWhole = hits(54, 56);
constexpr Flag chartCaseOpen = hit(57);
constexpr Flag strataSeen = hit(58);
constexpr Flag gaugeCaseOpen = hit(59);
constexpr Flag fishSeen = hit(60);
constexpr Flag sequenceCaseOpen = hit(61);
constexpr Flag logSeen = hit(62);
constexpr Flag compassCaseOpen = hit(63);
constexpr Flag firstRingIn = hit(64);
inline const Condition allRingsIn = hits(64, 71);
constexpr Flag hatchOpen = hit(72);

// Keep the order: rings are handed out by index, so rings[4] is side(30).
inline const Items rings{side(1), side(4), side(7), side(29), side(30), side(31), side(32), side(33)};
constexpr Item iceKnife = side(2);
// The index also picks the socket's flag and part name: drillParts[5], side(12), gets flag 22 and
// "part6".
inline const Items drillParts{side(3), side(5), side(8), side(10), side(11), side(12), side(13), side(14)};
constexpr Item glassEye = side(6);
constexpr Item blowlamp = side(9);
constexpr Item blueprint = side(15);
constexpr Item drill = side(16);
inline const Items amber = items(17, 24);
constexpr Item crowbar = side(25);
inline const Items starPoints = items(26, 28);
constexpr Item hatchKey = side(34);
constexpr Item gateKey = side(35);

}  // namespace mg
