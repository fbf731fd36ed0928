#include "names.h"

namespace mg {

void addItems(Rules& level) {
    // Every offering lies on the one pile, which counts them.
    for (int number = 2; number <= 5; ++number) level.add(WorldItem{.item = side(number), .fills = offering});
    level.add(Counter{.name = "countNum", .text = "txt", .items = offerings, .onlyGrows = true});

    // Each of these is used once, and plays what it opens.
    for (const Opening& opening : std::vector<Opening>{{goldenCrown, "img14", "staute", idolCrowned},
                                                       {waterGourd, "img18", "water", basinFilled},
                                                       {boneKey, "img36", "box", ashChestOpen},
                                                       {eggOfGold, "img4", "snake", serpentFed},
                                                       {sunKey, "img2", "power", sunWheelTurned},
                                                       {jadeMask, "img39", "face1", maskWoken}}) {
        level.add(opening);
    }
    // The niche key turns its bolt as the niche door swings.
    level.add(DropRule{.scene = "img21",
                       .item = nicheKey,
                       .target = "door3",
                       .effects = {play("door3"), show("door3.rol")},
                       .sets = nicheUnlocked});

    // The fire takes the five offerings together, and only then the kindling that lights it.
    level.add(DropRule{.scene = "img22",
                       .item = offering,
                       .target = "fire",
                       .needs = CounterIs{"countNum", 5},
                       .effects = {show("fire")},
                       .sets = offeringsLaid});
    level.add(DropRule{.scene = "img22",
                       .item = kindling,
                       .target = "fire",
                       .needs = offeringsLaid,
                       .effects = {play("fire", frame(3))},
                       .sets = fireLit});

    // The gate takes its bar first and then the ring that draws it open.
    level.add(DropRule{.scene = "img4", .item = gateBar, .target = "gate1", .effects = {show("gate1")}, .sets = gateBarLifted});
    level.add(DropRule{.scene = "img4",
                       .item = gateRing,
                       .target = "gate1",
                       .needs = gateBarLifted,
                       .effects = {play("gate1", frame(3))},
                       .sets = gateOpen});

    level.add(DropRule{.scene = "img5", .item = lotus, .target = "girl1", .effects = {play("girl1")}});

    // Any jade eye fits any skull, each skull once.
    ItemPool skulls{.items = jadeEyes};
    for (int skull = 1; skull <= 4; ++skull) {
        skulls.targets.push_back(
            {.scene = numbered("img", 30 + skull), .target = numbered("skull", skull), .flag = skullFed(skull)});
    }
    level.add(skulls);

    level.add(SocketTarget{.scene = "img12",
                           .target = "door1",
                           .sockets = sockets(scales, firstSocketFilled, "st"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door1")}});
}

}  // namespace mg
