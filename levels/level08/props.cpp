#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// What opens on a tap: the two stone frogs, the shutter, the flower pot and the shrine.
void addTapOpeners(Rules& level) {
    addClickProps(level, {{"img7", "stone1", frame(15), frogOpen(1), frogGem(1)},
                          {"img8", "stone2", frame(15), frogOpen(2), frogGem(2)},
                          {"img12", "door2", frame(15), shutterOpen, {}},
                          {"img34", "pot2", frame(15), potOpen, offerings[0]},
                          {"img37", "door10", frame(15), shrineOpen, offerings[3]}});
    // The weather chart unfolds at once.
    level.add(Prop{.scene = "img32",
                   .name = "paper",
                   .stop = frame(2),
                   .locking = Locking::none,
                   .tapSets = chartUnfolded});
}

/// What opens on a drop, and rests open with what it held.
void addDropOpeners(Rules& level) {
    addOpeners(level, {{"img16", "door5", frame(15), cisternOpen, gateHandle},
                       {"img14", "staute", frame(20), giantWoken, statueGem},
                       {"img18", "wood", frame(20), crateSplit, shards[0]},
                       {"img25", "door6", frame(20), vaultOpen, wateringCan},
                       {"img31", "mask1", frame(35), maskFitted, windChart},
                       {"img15", "door4", frame(15), fountainFull, fountainKey}});
    // The key is only laid together: nothing moves.
    addOpeners(level, {{"img24", "key", frame(2), keyWhole, cloudKey}}, Locking::none);
    std::vector<OpenerRow> urnsAndBeds;
    const Items inUrns{keyCard, keyParts[0], keyParts[1]};
    for (int urn = 1; urn <= 3; ++urn) {
        urnsAndBeds.push_back(
            {numbered("img", 20 + urn), numbered("frag", urn), frame(35), urnMended(urn), inUrns[urn - 1]});
    }
    for (int bed = 1; bed <= 3; ++bed) {
        urnsAndBeds.push_back(
            {numbered("img", 25 + bed), numbered("plant", bed), frame(25), planted(bed), flowers[bed - 1]});
    }
    addOpeners(level, urnsAndBeds);
    // The wreath door, once open, lets the mosaic's last stone be set.
    level.add(Prop{.scene = "img29",
                   .name = "door7",
                   .stop = frame(15),
                   .openWhen = wreathWhole,
                   .cues = {{frame(15), {set(wreathDoorOpen)}, true}}});
    // The giant stirs a little at each offering, and opens his hand at the fifth.
    level.add(Prop{.scene = "img40",
                   .name = "ung",
                   .stop = frame(20),
                   .rests = {frame(10)},
                   .openWhen = offeringsAll,
                   .offers = giantSeed,
                   .cues = {{frame(10), {when(offeringsAll, {play("ung", frame(11))})}}}});
}

void addGates(Rules& level) {
    level.add(Prop{.scene = "img2",
                   .name = "gate1",
                   .stop = frame(20),
                   .openWhen = balloonGateOpen,
                   .inner = Hotspot{.name = "click5", .to = "img5"}});
    level.add(Prop{.scene = "img3",
                   .name = "gate2",
                   .stop = frame(40),
                   .openWhen = terraceGateOpen,
                   .inner = Hotspot{.name = "click6", .to = "img6"}});
}

/// Six stars on a panel beside the shutter. Each twinkles when tapped; once all have been, the panel shows
/// the whole constellation. It guards nothing.
void addStarPanel(Rules& level) {
    for (int star = 1; star <= 6; ++star) {
        const std::string name = "panel." + numbered("st", star);
        level.add(Tap{.scene = "img12",
                      .object = name,
                      .effects = {play(name), set(starTapped(star)),
                                  when(allStarsTapped, {show("panel")})}});
    }
    // The three slow stars hold the panel still while they turn; the board stays free.
    for (int star = 1; star <= 3; ++star) {
        level.add(Prop{.scene = "img12",
                       .name = "panel." + numbered("st", star),
                       .stop = frame(15 + star),
                       .locking = Locking::holder});
    }
}

}  // namespace

void addProps(Rules& level) {
    addTapOpeners(level);
    addDropOpeners(level);
    addGates(level);
    addStarPanel(level);

    level.add(ExitAnimation{.scene = "img6", .name = "thonas", .stop = frame(96)});
}

}  // namespace mg
