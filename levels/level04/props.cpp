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

/// Each shows its second frame, with what it holds, and takes no lock.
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
    level.add(Prop{.scene = "img23", .name = "axe", .stop = frame(2), .openWhen = caseCut, .offers = bronzeKey});
    level.add(Prop{.scene = "img41", .name = "bird", .stop = frame(2), .openWhen = falconFed, .offers = hutchKey});
}

/// Each is opened by a drop.
void addDropOpeners(Rules& level) {
    level.add(Prop{.scene = "img24", .name = "box", .stop = frame(35), .openWhen = chestOpen, .offers = firstBlade});
    level.add(Prop{.scene = "img37", .name = "box2", .stop = frame(35), .openWhen = coffer2Open, .offers = letter});
    level.add(Prop{.scene = "img42", .name = "box3", .stop = frame(15), .openWhen = hutchOpen, .offers = sandTablet});
    // Splitting the planks bares the carving that door6 asks about.
    level.add(Prop{.scene = "img26", .name = "wood", .stop = frame(55), .openWhen = planksSplit});
}

void addSockets(Rules& level) {
    level.add(Prop{
        .scene = "img28", .name = "door7", .stop = frame(15), .openWhen = bothBladesIn, .offers = gateKey});
    level.add(Prop{
        .scene = "img36", .name = "door12", .stop = frame(15), .openWhen = bothWingsIn, .offers = wingFeather});
    level.add(Prop{
        .scene = "img46", .name = "door16", .stop = frame(15), .openWhen = allFeathersIn, .offers = sunDisc});
    // With both eyes the face lifts its bolt, and door3 opens out of sight, in img15.
    level.add(Prop{.scene = "img14", .name = "lock1", .stop = frame(2), .locking = Locking::none, .openWhen = bothEyesSet});
    level.add(Prop{.scene = "img15",
                   .name = "door3",
                   .stop = frame(15),
                   .locking = Locking::none,
                   .openWhen = bothEyesSet,
                   .offers = reedCase});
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
