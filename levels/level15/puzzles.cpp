#include "names.h"
#include "puzzles/dial_lock.h"

namespace mg {

void addPuzzles(Rules& level) {
    const std::vector<DialLockRow> locks{
        // The three scarabs of the offering cup, counted on the relief of the antechamber.
        {"img13", "cup", "butt", {4, 3, 4}, buttClueSeen, buttSolved, cupAmulet, {}, {"img12"}, frame(20), Locking::early},
        // The two blades of the knife box, whose counts glow on the wall painting.
        {"img21", "cover", "knife", {7, 5}, knifeClueSeen, knifeSolved, papyrus, {}, {"img20"}, frame(12), Locking::none},
        // The two lotus wheels of the pillar door, drawn on the papyrus.
        {"img23", "door1", "col", {3, 6}, colClueRead, colSolved, {}, {}, {"img22"}, frame(2), Locking::none},
        // The four moons of the star chart, whose third stands at its first phase.
        {"img25", "", "no", {4, 2, 1, 3}, noClueSeen, noSolved, {}, {}, {"img24"}, frame(15), Locking::standard,
         {reveal("itm14"), hide("shut")}},
        // The pigment door: the four colours in their niches give the four dials.
        {"img32", "lock2", "num", {4, 2, 5, 3}, coloursPlaced, numSolved, {}, {}, {"img28", "img29", "img30", "img31"},
         frame(2), Locking::none},
        // The two wheels of the wood chest, whose numbers show in the lit fires.
        {"img41", "woodbox", "coll", {5, 6}, bothFiresLit, collSolved, tablet, {}, {"img39", "img40"}, frame(2),
         Locking::none, {hide("coll1"), hide("coll2")}},
        // The two wheels of the sun shrine, written on the clay tablet.
        {"img43", "", "number", {7, 10}, numberClueRead, numberSolved, {}, {}, {"img42"}, frame(15), Locking::standard,
         {reveal("itm25"), hide("shut")}}};
    addDialLocks(level, locks, DialForm::gated);
    // What a solved lock shows again on each visit.
    level.add(CloseUp{.scene = "img25", .offers = amethystPigment, .restores = {when(noSolved, {reveal("itm14"), hide("shut")})}});
    level.add(CloseUp{.scene = "img41", .restores = {when(collSolved, {hide("coll1"), hide("coll2")})}});
    level.add(CloseUp{.scene = "img43", .offers = sunKey, .restores = {when(numberSolved, {reveal("itm25"), hide("shut")})}});
}

}  // namespace mg
