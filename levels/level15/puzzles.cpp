#include "names.h"
#include "puzzles/dial_lock.h"

namespace mg {

void addPuzzles(Rules& level) {
    struct Lock {
        const char* scene;
        const char* prop;
        const char* dials;
        std::vector<int> targets;
        Condition needs;
        Flag sets;
        Frame stop;
        Locking locking;
        Items offers;
        Effects opening;
        std::vector<std::string> clues;
    };
    const std::vector<Lock> locks{
        // The three scarabs of the offering cup, counted on the relief of the antechamber.
        {"img13", "cup", "butt", {4, 3, 4}, buttClueSeen, buttSolved, frame(20), Locking::early, cupAmulet, {}, {"img12"}},
        // The two blades of the knife box, whose counts glow on the wall painting.
        {"img21", "cover", "knife", {7, 5}, knifeClueSeen, knifeSolved, frame(12), Locking::none, papyrus, {}, {"img20"}},
        // The two lotus wheels of the pillar door, drawn on the papyrus.
        {"img23", "door1", "col", {3, 6}, colClueRead, colSolved, frame(2), Locking::none, {}, {}, {"img22"}},
        // The four moons of the star chart, whose third stands at its first phase.
        {"img25", "", "no", {4, 2, 1, 3}, noClueSeen, noSolved, {}, {}, {}, {reveal("itm14"), hide("shut")}, {"img24"}},
        // The pigment door: the four colours in their niches give the four dials.
        {"img32", "lock2", "num", {4, 2, 5, 3}, coloursPlaced, numSolved, frame(2), Locking::none, {}, {},
         {"img28", "img29", "img30", "img31"}},
        // The two wheels of the wood chest, whose numbers show in the lit fires.
        {"img41", "woodbox", "coll", {5, 6}, bothFiresLit, collSolved, frame(2), Locking::none, tablet,
         {hide("coll1"), hide("coll2")}, {"img39", "img40"}},
        // The two wheels of the sun shrine, written on the clay tablet.
        {"img43", "", "number", {7, 10}, numberClueRead, numberSolved, {}, {}, {}, {reveal("itm25"), hide("shut")}, {"img42"}}};
    for (const Lock& lock : locks) {
        level.add(Puzzle{.scene = lock.scene,
                         .prop = lock.prop,
                         .mechanism = dials(lock.dials, lock.targets, DialForm::gated),
                         .needs = lock.needs,
                         .sets = lock.sets,
                         .offers = lock.offers,
                         .stop = lock.stop,
                         .locking = lock.locking,
                         .opening = lock.opening,
                         .clues = lock.clues});
    }
    // What a solved lock shows again on each visit.
    level.add(CloseUp{.scene = "img25", .offers = amethystPigment, .restores = {when(noSolved, {reveal("itm14"), hide("shut")})}});
    level.add(CloseUp{.scene = "img41", .restores = {when(collSolved, {hide("coll1"), hide("coll2")})}});
    level.add(CloseUp{.scene = "img43", .offers = sunKey, .restores = {when(numberSolved, {reveal("itm25"), hide("shut")})}});
}

}  // namespace mg
