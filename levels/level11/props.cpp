#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// Each door of the chain shows the next chamber from its last frame. It holds the input lock from the drop
/// that starts it until that chamber is shown, so that nothing can take the player away while it swings and
/// leave its item spent with the door still shut.
void addDoors(Rules& level) {
    // The pearl door is its own lock, and swings free: its item is not spent, and its dials can be set again.
    level.add(Prop{.scene = "img1",
                   .name = "door",
                   .stop = frame(20),
                   .locking = Locking::none,
                   .cues = {{frame(20), {goTo("img2")}}}});
    level.add(Prop{.scene = "img2",
                   .name = "door1",
                   .stop = frame(30),
                   .locking = Locking::held,
                   .cues = {{frame(30), {goTo("img3")}}}});
    // The coin rests in its slot, and the slot wakes the veil of the sapphire arch.
    level.add(Prop{.scene = "img3",
                   .name = "coinhit",
                   .stop = frame(2),
                   .locking = Locking::none,
                   .cues = {{frame(2), {when(coinLockOpen, {play("invensible")})}}}});
    level.add(Prop{.scene = "img3",
                   .name = "invensible",
                   .stop = frame(42),
                   .locking = Locking::held,
                   .cues = {{frame(42), {goTo("img4")}}}});
    level.add(Prop{.scene = "img4",
                   .name = "door4",
                   .stop = frame(20),
                   .locking = Locking::held,
                   .cues = {{frame(20), {goTo("img5")}}}});
}

}  // namespace

void addProps(Rules& level) {
    addDoors(level);

    // What opens on a tap, once.
    addClickProps(level,
                  {{"img6", "side1", frame(15), urnOpen, jug},
                   {"img13", "side6", frame(15), scrollCaseOpen, starChart},
                   {"img14", "side7", frame(2), chartRead, {}},
                   {"img52", "side32", frame(15), jarOpen, shards[3]}},
                  Locking::none);

    // Each bell rings at every tap, and shows its number as it swings.
    for (int bell = 1; bell <= 4; ++bell) {
        const std::string name = numbered("bell", bell);
        level.add(Prop{.scene = "img29", .name = name, .stop = frame(16), .locking = Locking::none});
        level.add(Tap{.scene = "img29", .object = name, .effects = {set(bellRung(bell)), play(name)}});
    }

    // What plays on a drop, and is shown done from then on.
    std::vector<OpenerRow> dropped{{"img7", "side2", frame(21), scalesWeighted, {}},
                                   {"img12", "side5", frame(18), owlFed, balls[2]},
                                   {"img23", "horsehit", frame(36), horseGroomed, {}},
                                   {"img27", "side17", frame(15), wandCaseOpen, wand},
                                   {"img33", "side21", frame(54), leftBoxOpen, leftHalf},
                                   {"img34", "side22", frame(54), rightBoxOpen, rightHalf},
                                   {"img35", "side23", frame(5), leftHalfSet, {}},
                                   {"img36", "side24", frame(4), rightHalfSet, {}},
                                   {"img4", "snakehit", frame(14), serpentCoiled, {}},
                                   {"img46", "side28", frame(39), bedLaid, {}},
                                   {"img55", "side34", frame(19), crownSet, {}},
                                   {"img59", "side37", frame(16), cupPlaced, exitKey},
                                   {"img54", "side38", frame(2), tabletWhole, crown}};
    for (int socket = 1; socket <= 4; ++socket) {
        dropped.push_back({numbered("img", 15 + socket), numbered("side", 8 + socket), frame(5), socketFilled(socket), {}});
    }
    addOpeners(level, dropped, Locking::none);
    for (int piece = 1; piece <= 4; ++piece) {
        level.add(Prop{.scene = "img43",
                       .name = numbered("wallhit", piece),
                       .stop = frame(7),
                       .locking = Locking::none,
                       .openWhen = wallPieceIn(piece)});
    }

    // The bowl sits on the tripod; the gold melts into it and gilds it.
    level.add(Prop{.scene = "img58",
                   .name = "side36",
                   .stop = frame(11),
                   .rests = {frame(2)},
                   .locking = Locking::none,
                   .openWhen = bowlGilded,
                   .stages = {{bowlSet, frame(2)}},
                   .offers = goldBowl});

    // The lamp key lights the five lamps of the ruby chamber in turn.
    Effects lights;
    std::vector<Cue> cues;
    for (int lamp = 1; lamp <= 5; ++lamp) {
        const std::string name = numbered("clsym", lamp);
        lights.push_back(show(name));
        cues.push_back({frame(std::vector{10, 22, 36, 50, 61}[lamp - 1]), {show(name)}});
    }
    level.add(Prop{.scene = "img21",
                   .name = "openerhit",
                   .stop = frame(62),
                   .locking = Locking::none,
                   .openWhen = lampsLit,
                   .cues = cues});
    level.add(CloseUp{.scene = "img21", .restores = {when(lampsLit, lights)}});

    level.add(ExitAnimation{.scene = "img5", .name = "door5", .stop = frame(65)});
}

}  // namespace mg
