// The Cloud Garden: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

constexpr Flag frogOpen(int frog) {
    return hit(6 + frog);
}
constexpr Flag sunNoteRead = hit(9);
constexpr Flag switchBoardOpen = hit(10);
constexpr Flag shutterOpen = hit(11);
constexpr Flag birdDialsOpen = hit(12);
constexpr Flag giantWoken = hit(13);
constexpr Flag firstSeedStone = hit(14);
inline const Condition fountainFull = hits(14, 17);
constexpr Flag cisternOpen = hit(18);
constexpr Flag balloonGateOpen = hit(19);
constexpr Flag crateSplit = hit(20);
constexpr Flag urnMended(int urn) {
    // Urns 1 to 3 give 21 to 23; an urn 0 would land on crateSplit.
    return hit(20 + urn);
}
// addItems writes the second part's flag out as hit(25), so moving this pair means changing it
// there too.
constexpr Flag firstKeyPart = hit(24);
inline const Condition keyWhole = hits(24, 25);
constexpr Flag vaultOpen = hit(26);
constexpr Flag planted(int bed) {
    return hit(26 + bed);
}
// The watering can is spent when this holds, so the range must cover every bed that planted()
// serves.
inline const Condition allPlanted = hits(27, 29);
constexpr Flag firstFlower = hit(30);
inline const Condition wreathWhole = hits(30, 32);
// Set by the door's cue at frame 15, not by the last flower, and the mosaic needs it.
constexpr Flag wreathDoorOpen = hit(33);
constexpr Flag mosaicLaid = hit(34);
constexpr Flag maskFitted = hit(35);
constexpr Flag chartUnfolded = hit(36);
constexpr Flag windDialsOpen = hit(37);
constexpr Flag terraceGateOpen = hit(38);
constexpr Flag potOpen = hit(39);
constexpr Flag shrineOpen = hit(40);
constexpr Flag sundialSeen = hit(41);
constexpr Flag heightDialsOpen = hit(42);
constexpr Flag firstOffering = hit(43);
inline const Condition offeringsAll = hits(43, 47);
constexpr Flag starTapped(int star) {
    // Stars 1 to 6 give 51 to 56. A tap sets its star's flag before testing allStarsTapped, so the
    // last star completes the set in the same tap.
    return hit(50 + star);
}
inline const Condition allStarsTapped = hits(51, 56);

constexpr Item frogGem(int frog) {
    return side(frog);
}
constexpr Item sunNote = side(3);
constexpr Item switchGem = side(4);
constexpr Item mossHeart = side(5);
constexpr Item statueGem = side(6);
// Repeats frogGem(1), frogGem(2), switchGem and statueGem by number, so renumbering one of them
// means changing this list as well.
inline const Items seedStones{side(1), side(2), side(4), side(6)};
constexpr Item fountainKey = side(7);
constexpr Item gateHandle = side(8);
constexpr Item chisel = side(9);
inline const Items shards = items(10, 12);
constexpr Item keyCard = side(13);
inline const Items keyParts = items(14, 15);
constexpr Item cloudKey = side(16);
constexpr Item wateringCan = side(17);
inline const Items flowers = items(18, 20);
constexpr Item stoneMask = side(21);
constexpr Item windChart = side(22);
constexpr Item terraceKey = side(23);
// The index ties item, flag and gift together: offerings[2] is side(26), sets flag 45 and shows
// gift 3.
inline const Items offerings = items(24, 28);
constexpr Item giantSeed = side(29);

}  // namespace mg
