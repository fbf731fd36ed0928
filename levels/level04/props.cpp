#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// Each is opened with a tap, once, and plays to its frame 15.
void addTapOpeners(Rules& level) {
    addClickProps(level, {{"img16", "plant1", frame(15), agavePotOpen, balls[0]},
                          {"img17", "pot", frame(15), waterJarOpen, balls[1]},
                          {"img19", "plant2", frame(15), cactusPotOpen, balls[2]},
                          {"img20", "stone1", frame(15), altarStoneOpen, balls[3]}});
    // The sand is swept off the tablet to show what is cut in it.
    level.add(Prop{.scene = "img43", .name = "sand", .stop = frame(55), .tapSets = sandSwept});
}

/// Each shows its second frame, with what it holds; those opened with a tap take no lock.
void addHolders(Rules& level) {
    addClickProps(level,
                  {{"img18", "ung", frame(2), hideMoved, balls[4]},
                   {"img30", "arr1", frame(2), firstQuiverEmptied, arrows[0]},
                   {"img31", "arr2", frame(2), secondQuiverEmptied, arrows[1]},
                   {"img10", "puchi1", frame(2), scarabOpened(1), {}},
                   {"img10", "puchi2", frame(2), scarabOpened(2), {}},
                   {"img10", "puchi3", frame(2), scarabOpened(3), {}},
                   {"img10", "puchi4", frame(2), scarabOpened(4), {}},
                   {"img38", "paper", frame(2), letterUnfolded, {}}},
                  Locking::none);
    addOpeners(level, {{"img23", "axe", frame(2), caseCut, bronzeKey},
                       {"img41", "bird", frame(2), falconFed, hutchKey}});
}

/// Each is opened by a drop.
void addDropOpeners(Rules& level) {
    addOpeners(level, {{"img24", "box", frame(35), chestOpen, firstBlade},
                       {"img37", "box2", frame(35), coffer2Open, letter},
                       {"img42", "box3", frame(15), hutchOpen, sandTablet},
                       // Splitting the planks bares the carving that door6 asks about.
                       {"img26", "wood", frame(55), planksSplit, {}}});
}

void addSockets(Rules& level) {
    addOpeners(level, {{"img28", "door7", frame(15), bothBladesIn, gateKey},
                       {"img36", "door12", frame(15), bothWingsIn, wingFeather},
                       {"img46", "door16", frame(15), allFeathersIn, sunDisc}});
    // With both eyes the face lifts its bolt, and door3 opens out of sight, in img15.
    addOpeners(level,
               {{"img14", "lock1", frame(2), bothEyesSet, {}},
                {"img15", "door3", frame(15), bothEyesSet, reedCase}},
               Locking::none);
}

}  // namespace

void addProps(Rules& level) {
    addTapOpeners(level);
    addHolders(level);
    addDropOpeners(level);
    addSockets(level);

    // Shown only in the visit in which it opens: afterwards click29 leads past it.
    level.add(Prop{.scene = "img29",
                   .name = "gate1",
                   .stop = frame(20),
                   .inner = Hotspot{.name = "click5", .to = "img5"}});

    // Each hand-over plays the next prop in the tick in which the last one rests, so input stays locked.
    level.add(Prop{.scene = "img5", .name = "edoor", .stop = frame(50), .cues = {{frame(50), {play("eanim")}}}});
    level.add(ExitAnimation{.scene = "img5", .stop = frame(54)});
}

}  // namespace mg
