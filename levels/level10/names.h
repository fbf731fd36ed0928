// The Rain Stockade: what its numbered flags and items mean.
#pragma once

#include "tables.h"

namespace mg {

constexpr Flag ratFed = hit(6);
constexpr Flag seedBoxOpen = hit(7);
constexpr Flag basketOpen = hit(8);
/// The four orchids: each is watered from the gourd and takes its own carved peg.
constexpr Flag orchidWatered(int orchid) {
    return hit(8 + orchid);
}
constexpr Flag orchidPegged(int orchid) {
    return hit(12 + orchid);
}
inline const Condition allOrchidsWatered = hits(9, 12);
/// The four panels that the orchids guard, in the order of their locks door2 to door5.
constexpr Flag panelOpen(int panel) {
    return hit(16 + panel);
}
/// The four discs of the stockade gate.
constexpr Flag discSet(int disc) {
    return hit(20 + disc);
}
inline const Condition allDiscsSet = hits(21, 24);
constexpr Flag stockadeGateOpen = hit(25);
constexpr Flag weaveLaid = hit(26);
constexpr Flag bambooGateOpen = hit(27);
constexpr Flag switchMapSeen = hit(28);
constexpr Flag switchBoardOpen = hit(29);
constexpr Flag drumOpen(int drum) {
    return hit(29 + drum);
}
inline const Condition allHooksHung = hits(33, 36);
constexpr Flag cisternPoured = hit(37);
constexpr Flag brazierLit = hit(38);
constexpr Flag hutDoorOpen = hit(39);
constexpr Flag pyreOiled = hit(40);
constexpr Flag pyreLit = hit(41);
constexpr Flag emberChestOpen = hit(42);
constexpr Flag totemGateOpen = hit(43);
constexpr Flag shieldOpen = hit(44);
constexpr Flag mortarGround = hit(45);
constexpr Flag gongStruck = hit(46);
constexpr Flag hearthLit = hit(47);
constexpr Flag smokeChestOpen = hit(48);
constexpr Flag tuskRaised = hit(49);
constexpr Flag tuskChestOpen = hit(50);
constexpr Flag trailSeen = hit(51);
constexpr Flag pathStonesOpen = hit(52);
/// The four bamboo spouts of the rain tank.
constexpr Flag spoutFlowing(int spout) {
    return hit(52 + spout);
}
inline const Condition allSpoutsFlowing = hits(53, 56);
constexpr Flag tankOpen = hit(57);

constexpr Item bananas = side(1);
constexpr Item waterGourd = side(2);
/// The carved pegs, each with the beast of its orchid.
constexpr Item parrotPeg = side(3);
constexpr Item frogPeg = side(4);
constexpr Item snakePeg = side(5);
constexpr Item jaguarPeg = side(6);
/// The gate's four discs, sun, moon, star and leaf.
inline const Items gateDiscs = items(7, 10);
constexpr Item bambooKey = side(11);
constexpr Item drumstick = side(12);
constexpr Item fireDrill = side(13);
/// The three carved logs that the drums held; each shows where it goes on the pyre.
inline const Items pyreLogs = items(14, 16);
/// The four hooks of the feather rack.
inline const Items hooks = items(17, 20);
constexpr Item waterJar = side(21);
constexpr Item flint = side(22);
constexpr Item torch = side(23);
constexpr Item oilPot = side(24);
constexpr Item totemEye = side(25);
constexpr Item ivoryTusk = side(26);
constexpr Item pestle = side(27);
constexpr Item bambooSpout(int spout) {
    return side(spout == 1 ? 28 : 28 + spout);
}
constexpr Item cassavaCake = side(29);
constexpr Item gateHorn = side(33);

}  // namespace mg
