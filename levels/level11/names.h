// The Conjuror's Palace: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

// The five chambers, walked through one door after another.
inline const std::vector<std::string> chambers{"img1", "img2", "img3", "img4", "img5"};
constexpr Flag inChamber(int chamber) {
    return hit(12 + chamber);
}

// The topaz chamber.
constexpr Flag urnOpen = hit(0);
constexpr Flag scalesWeighted = hit(1);
constexpr Flag starChestOpen = hit(2);
constexpr Flag mosaicSeen = hit(3);
constexpr Flag fanChestOpen = hit(4);
constexpr Flag owlFed = hit(5);
constexpr Flag scrollCaseOpen = hit(6);
constexpr Flag chartRead = hit(7);
constexpr Flag astrolabeOpen = hit(8);
/// The four sockets of the topaz door, each holding one ball.
constexpr Flag socketFilled(int socket) {
    return hit(8 + socket);
}
inline const Condition allSocketsFilled = hits(9, 12);

// The ruby chamber.
constexpr Flag gemsSorted = hit(18);
constexpr Flag lampsLit = hit(19);
constexpr Flag lampChestOpen = hit(20);
constexpr Flag hoursChestOpen = hit(22);
constexpr Flag starsSeen = hit(23);
constexpr Flag starsPlayed = hit(24);
constexpr Flag firstHalfIn = hit(25);
constexpr Flag secondHalfIn = hit(26);
constexpr Flag wandCaseOpen = hit(27);
constexpr Flag horseGroomed = hit(28);

// The sapphire chamber.
constexpr Flag runesTurned = hit(29);
/// The four bells, each rung at least once.
constexpr Flag bellRung(int bell) {
    return hit(29 + bell);
}
inline const Condition allBellsRung = hits(30, 33);
constexpr Flag bellChestOpen = hit(34);
constexpr Flag moonsSeen = hit(35);
constexpr Flag moonChestOpen = hit(36);
constexpr Flag leftBoxOpen = hit(37);
constexpr Flag rightBoxOpen = hit(38);
constexpr Flag leftHalfSet = hit(39);
constexpr Flag rightHalfSet = hit(40);
constexpr Flag coinLockOpen = hit(41);

// The emerald chamber.
constexpr Flag vineSeen = hit(43);
constexpr Flag leafChestOpen = hit(44);
constexpr Flag wallPieceIn(int piece) {
    return hit(44 + piece);
}
inline const Condition wallComplete = hits(45, 48);
constexpr Flag serpentCoiled = hit(49);

// The amethyst chamber.
constexpr Flag bedLaid = hit(51);
constexpr Flag dreamChestOpen = hit(52);
constexpr Flag candlesSeen = hit(53);
constexpr Flag candleChestOpen = hit(54);
constexpr Flag leversSeen = hit(55);
constexpr Flag leverChestOpen = hit(56);
constexpr Flag jarOpen = hit(57);
constexpr Flag beadsLined = hit(58);
constexpr Flag crownSet = hit(59);
constexpr Flag goldChestOpen = hit(60);
constexpr Flag bowlSet = hit(61);
constexpr Flag bowlGilded = hit(62);
constexpr Flag exitStarted = hit(63);
inline const Condition tabletWhole = hits(64, 67);
constexpr Flag cupPlaced = hit(68);

// Items, as the bar holds them.
constexpr Item jug = obj(1);
/// The four balls of the topaz door, any of which fits any socket.
inline const Items balls{obj(2), obj(4), obj(5), obj(7)};
constexpr Item grain = obj(3);
constexpr Item starChart = obj(6);
constexpr Item lampKey = obj(8);
constexpr Item brush = obj(9);
constexpr Item firstHalf = obj(10);
constexpr Item secondHalf = obj(11);
constexpr Item wand = obj(12);
constexpr Item silverKey = obj(13);
constexpr Item leftBox = obj(14);
constexpr Item rightBox = obj(15);
constexpr Item leftHalf = obj(16);
constexpr Item rightHalf = obj(17);
constexpr Item coin = obj(18);
/// The four pieces of the vine wall.
inline const Items wallPieces = items(19, 22);
constexpr Item serpent = obj(23);
constexpr Item doorKey = obj(24);
constexpr Item pillow = obj(25);
/// The four shards of the moon tablet.
inline const Items shards = items(26, 29);
constexpr Item tabletFrame = obj(30);
constexpr Item gold = obj(31);
constexpr Item bowl = obj(32);
constexpr Item goldBowl = obj(33);
constexpr Item exitKey = obj(34);
constexpr Item crown = obj(35);

}  // namespace mg
