// The Slate Hill Fort: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// Where the player stands: one flag for each room of the climb.
constexpr Flag inArmoury = hit(0);
constexpr Flag inStillRoom = hit(1);
constexpr Flag inWellCourt = hit(2);
constexpr Flag inTreasury = hit(3);

// The armoury.
constexpr Flag banner1Seen = hit(4);
constexpr Flag spearRackOpen = hit(5);
constexpr Flag banner2Seen = hit(6);
constexpr Flag helmChestOpen = hit(7);
constexpr Flag kindlingLit = hit(8);
constexpr Flag strongboxOpen = hit(9);
// Hits 10 to 12: the copper, slate and bronze keys in their sockets.
constexpr Flag shieldWallOpen = hit(13);
// The shield flags run blue, green, red, whereas the shields' bar numbers run red, blue, green.
constexpr Flag blueShieldHung = hit(14);
constexpr Flag greenShieldHung = hit(15);
constexpr Flag redShieldHung = hit(16);
// Chests and iron keys do not share numbers: chest1Open is set by ironKey3, chest2Open by ironKey1
// and chest3Open by ironKey2.
constexpr Flag chest1Open = hit(17);
constexpr Flag chest2Open = hit(18);
constexpr Flag chest3Open = hit(19);
// Hits 20 and 21: the two halves of the gold key in their sockets.
constexpr Flag goldKeyJoined = hit(22);

// The still-room.
constexpr Flag pairsMatched = hit(23);
constexpr Flag herbChartSeen = hit(24);
constexpr Flag fingerBoxOpen = hit(25);
constexpr Flag mapUnrolled = hit(26);
constexpr Flag letterCaseOpen = hit(27);
constexpr Flag jarOpen = hit(29);
// Hits 30 to 32 form a chain, each tested before the next can be set; hits 33 to 35 do the same
// for the still.
constexpr Flag mortarLeaf = hit(30);
constexpr Flag mortarSecondLeaf = hit(31);
constexpr Flag mortarGround = hit(32);
constexpr Flag stillFed = hit(33);
constexpr Flag stillWatered = hit(34);
constexpr Flag stillFired = hit(35);
constexpr Flag tabletWiped = hit(36);
constexpr Flag phialCabinetOpen = hit(37);

// The well court.
constexpr Flag sundialSeen = hit(38);
constexpr Flag wallNicheOpen = hit(39);
constexpr Flag basket1Open = hit(40);
constexpr Flag basket2Open = hit(41);
// The sickle is spent once this flag and gourd2Cut are both set, a condition written out in
// items.cpp.
constexpr Flag gourd1Cut = hit(42);
constexpr Flag gourd2Cut = hit(43);
// Start of a run of two: the second knob uses hit 45, which has no name here. Giving 45 to
// something else would mix it up with that socket.
constexpr Flag firstKnobIn = hit(44);
constexpr Flag ropeBoxOpen = hit(46);
constexpr Flag ropeTied = hit(47);
constexpr Flag pailDipped = hit(48);
constexpr Flag weathervaneSeen = hit(49);
constexpr Flag windLockOpen = hit(50);
constexpr Flag post1Painted = hit(51);
constexpr Flag post2Painted = hit(52);
// Tests the range from 51 to 52, so the two post flags have to stay next to each other if they are
// renumbered.
inline const Condition postsPainted = hits(51, 52);
constexpr Flag colourLockOpen = hit(53);
constexpr Flag bucketLowered = hit(54);

// The treasury.
constexpr Flag coffer1Open = hit(55);
constexpr Flag coffer2Open = hit(56);
constexpr Flag coffer3Open = hit(57);
constexpr Flag coffer4Open = hit(58);
constexpr Flag bookOpened = hit(59);
// Start of a run of five, hits 60 to 64, with the number of each coin's flag worked out from this
// one. Moving it means keeping four free numbers after it; the next, 65, is already
// scaleChestOpen.
constexpr Flag firstCoinIn = hit(60);
constexpr Flag scaleChestOpen = hit(65);
constexpr Flag starCaseOpen = hit(66);

constexpr Item copperKey = obj(1);
constexpr Item slateKey = obj(2);
constexpr Item kindlingStick = obj(3);
constexpr Item strongboxKey = obj(4);
constexpr Item bronzeKey = obj(5);
constexpr Item redShield = obj(6);
constexpr Item blueShield = obj(7);
constexpr Item greenShield = obj(8);
// The third iron key comes first in the bar, so these numbers must not be sorted by name.
constexpr Item ironKey3 = obj(9);
constexpr Item ironKey1 = obj(10);
constexpr Item ironKey2 = obj(11);
constexpr Item goldKey1 = obj(12);
constexpr Item goldKey2 = obj(13);
constexpr Item goldKey3 = obj(14);
constexpr Item gateKey = obj(15);
constexpr Item herbMap = obj(17);
constexpr Item firstLeaf = obj(19);
constexpr Item secondLeaf = obj(20);
constexpr Item waterMug = obj(21);
constexpr Item grindStone = obj(22);
constexpr Item groundHerbs = obj(23);
constexpr Item firewood = obj(24);
constexpr Item waxTablet = obj(25);
constexpr Item rag = obj(26);
constexpr Item tincture = obj(27);
constexpr Item sickle = obj(28);
constexpr Item gourd1 = obj(29);
constexpr Item gourd2 = obj(30);
constexpr Item knob1 = obj(31);
constexpr Item knob2 = obj(32);
constexpr Item rope = obj(33);
constexpr Item bucket = obj(34);
constexpr Item bucketOnRope = obj(35);
constexpr Item pail = obj(36);
constexpr Item paintStick = obj(37);
constexpr Item plainStick = obj(38);
constexpr Item towerKey = obj(39);
// Five coins fill the numbers between towerKey, 39, and ledger, 45. They are indexed from 0, so
// coins[4] is the last, and items.cpp relies on there being five.
inline const Items coins = items(40, 44);
constexpr Item ledger = obj(45);
constexpr Item star = obj(46);

}  // namespace mg
