// The Indigo Quays: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// The first courtyard, on the quay.
constexpr Flag ringsTurned = hit(4);
/// The three shutters of the drying loft, each opened once by the crank.
constexpr Flag shutterOpen(int n) { return hit(4 + n); }
inline const Condition shuttersOpen = hits(5, 7);
/// The three shells of the shrine in the well head.
inline const Condition shellsIn = hits(8, 10);
constexpr Flag tallyRead = hit(11);
constexpr Flag vatLockOpen = hit(12);
constexpr Flag chestOpen = hit(13);
constexpr Flag tilesSeen = hit(14);
constexpr Flag switchesSet = hit(15);
constexpr Flag clothCut = hit(16);
constexpr Flag boardWiped = hit(17);
constexpr Flag boardLockOpen = hit(18);
/// The four mooring posts, each struck once with the mallet.
constexpr Flag postStruck(int n) { return hit(18 + n); }
inline const Condition postsStruck = hits(19, 22);
constexpr Flag bollardOpen = hit(23);
constexpr Flag gate1Open = hit(24);

// The second courtyard, the dye works.
constexpr Flag skeinsSeen = hit(25);
constexpr Flag jarOpen = hit(26);
constexpr Flag hatchOpen = hit(27);
constexpr Flag kilnsSeen = hit(28);
constexpr Flag ovenOpen = hit(29);
/// The three dye cans: first filled with the mordant, then given their own dyestuff.
constexpr Flag canFilled(int n) { return hit(29 + n); }
inline const Condition cansFilled = hits(30, 32);
inline const Flag canDyed[] = {hit(33), hit(34), hit(35)};
inline const Condition cansDyed = hits(33, 35);
constexpr Flag mangleOpen = hit(36);
constexpr Flag mosaicDone = hit(37);
constexpr Flag keyFreed = hit(38);
constexpr Flag gate2Open = hit(39);

// The third courtyard, the roof terrace.
constexpr Flag matLifted = hit(40);
/// The three pots of indigo plants, each dug once with the trowel.
constexpr Flag potDug(int n) { return hit(40 + n); }
inline const Condition potsDug = hits(41, 43);
inline const Condition shardsIn = hits(44, 46);
constexpr Flag sailsSeen = hit(47);
constexpr Flag loomOpen = hit(48);
constexpr Flag flagsSeen = hit(49);
constexpr Flag compassOpen = hit(50);
inline const Condition beadsIn = hits(51, 53);
constexpr Flag chartRead = hit(54);
constexpr Flag gridOpen = hit(55);

constexpr Item crank = side(1);
/// The three shells of the shrine.
inline const Items shells = items(2, 4);
constexpr Item tally = side(5);
constexpr Item chestKey = side(6);
constexpr Item knife = side(7);
constexpr Item clothBundle = side(8);
constexpr Item sponge = side(9);
constexpr Item mallet = side(10);
constexpr Item gateKey = side(11);
constexpr Item hatchKey = side(12);
constexpr Item mordant = side(13);
/// The dyestuffs, for the third, second and first can.
constexpr Item madder = side(14);
constexpr Item weld = side(15);
constexpr Item woad = side(16);
constexpr Item tinBox = side(17);
constexpr Item keyTool = side(18);
constexpr Item gate2Key = side(19);
constexpr Item trowel = side(20);
/// The three tile shards of the roof door.
inline const Items shards = items(21, 23);
/// The three glass beads of the lantern.
inline const Items beads = items(24, 26);
constexpr Item chart = side(27);
constexpr Item seaKey = side(28);

}  // namespace mg
