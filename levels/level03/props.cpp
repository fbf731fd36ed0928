#include "names.h"

namespace mg {
namespace {

/// Watered, the fern unrolls its five leaves one after another. Only the leaves are restored.
void addFern(Rules& level) {
    Prop fern{.scene = "img7", .name = "anim1", .stop = frame(40)};
    for (int leaf = 1; const int startsAt : {9, 16, 23, 31, 39}) {
        const std::string name = numbered("leaf", leaf++);
        level.add(Prop{.scene = "img7",
                       .name = name,
                       .stop = frame(4),
                       .locking = Locking::none,
                       .openWhen = fernWatered});
        fern.cues.push_back({frame(startsAt), {play(name)}});
    }
    level.add(fern);
}

}  // namespace

void addProps(Rules& level) {
    // This side of the phoenix gate holds what opens it: the flask for the fern and three of the five eggs.
    level.add(Prop{
        .scene = "img6", .name = "plant1", .stop = frame(15), .tapSets = grassParted, .offers = waterFlask});
    level.add(Prop{
        .scene = "img9", .name = "plant2", .stop = frame(15), .tapSets = vinesParted, .offers = eggs[1]});
    level.add(
        Prop{.scene = "img12", .name = "bird", .stop = frame(15), .openWhen = hoopoeFed, .offers = eggs[2]});
    level.add(
        Prop{.scene = "img15", .name = "door3", .stop = frame(15), .openWhen = nicheOpen, .offers = eggs[3]});
    level.add(
        Prop{.scene = "img17", .name = "sand", .stop = frame(50), .openWhen = ashDug, .offers = eggs[4]});
    level.add(Prop{.scene = "img18",
                   .name = "door4",
                   .stop = frame(2),
                   .locking = Locking::none,
                   .openWhen = allEggsIn,
                   .offers = goldenFeather});
    level.add(Prop{.scene = "img19", .name = "gate1", .stop = frame(20), .openWhen = phoenixGateOpen});

    // Behind it the torch lights the cages, and the cages hold the skulls that open the owl, so the torch has
    // done its work there before the altar in the sanctum takes it.
    level.add(
        Prop{.scene = "img23", .name = "drum1", .stop = frame(20), .openWhen = urnCracked, .offers = scroll});
    level.add(Prop{
        .scene = "img26", .name = "firestick", .stop = frame(15), .openWhen = torchLit, .offers = torch});
    for (int cage = 1; cage <= 3; ++cage) {
        level.add(Prop{.scene = numbered("img", 26 + cage),
                       .name = numbered("ung", cage),
                       .stop = frame(15),
                       .openWhen = cageOpen(cage),
                       .offers = skulls[cage - 1]});
    }
    level.add(
        Prop{.scene = "img34", .name = "pot2", .stop = frame(15), .tapSets = potOpen, .offers = coins[2]});
    level.add(
        Prop{.scene = "img30", .name = "door6", .stop = frame(15), .openWhen = allSkullsIn, .offers = talon});
    level.add(Prop{
        .scene = "img35", .name = "door7", .stop = frame(15), .openWhen = allCoinsIn, .offers = faces[0]});
    level.add(Prop{.scene = "img31",
                   .name = "gate2",
                   .stop = frame(30),
                   .openWhen = owlGateOpen,
                   .inner = Hotspot{.name = "click4", .to = "img4"}});

    level.add(Prop{
        .scene = "img33", .name = "sand2", .stop = frame(2), .tapSets = ashHeapStirred, .offers = coins[1]});
    level.add(Prop{.scene = "img36", .name = "fire2", .stop = frame(25), .openWhen = altarLit});
    for (int face = 1; face <= 2; ++face) {
        level.add(Prop{.scene = numbered("img", 37 + face),
                       .name = numbered("face", face),
                       .stop = frame(2),
                       .openWhen = faceHung(face)});
    }
    level.add(
        Prop{.scene = "img41", .name = "pots", .stop = frame(22), .openWhen = urnWound, .offers = firstEye});
    // The wing goes on first and the key winds the heron, which flaps and opens the hatch of its plinth.
    level.add(Prop{.scene = "img43",
                   .name = "ungs",
                   .stop = frame(12),
                   .rests = {frame(2)},
                   .stages = {{wingFitted, frame(2)}, {heronWound, frame(12)}},
                   .cues = {{frame(12), {play("door11")}}}});
    level.add(Prop{
        .scene = "img43", .name = "door11", .stop = frame(15), .openWhen = heronWound, .offers = secondEye});
    addFern(level);

    level.add(Prop{.scene = "img21", .name = "paper", .stop = frame(2), .tapSets = letterRead});
    level.add(Prop{.scene = "img24", .name = "paper", .stop = frame(2), .tapSets = scrollRead});

    level.add(Prop{.scene = "img4",
                   .name = "faces",
                   .stop = frame(2),
                   .locking = Locking::none,
                   .cues = {{frame(2), {play("eanim")}}}});
    level.add(ExitAnimation{.scene = "img4", .stop = frame(70)});
}

}  // namespace mg
