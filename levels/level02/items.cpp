#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{foldedNote, "img22"});
    level.add(Readable{charmersBox, "img27"});
    level.add(Counter{"countNum", "txt", scarabs});
    // The gate's handle lies in the charmer's box, which it empties.
    level.add(WorldItem{.item = gateHandle, .onTaken = {spend(charmersBox)}});

    const auto opens = [&](Item item, const char* scene, const char* prop, Flag flag, Condition spentWhen = {}) {
        level.add(DropRule{.scene = scene,
                           .item = item,
                           .target = prop,
                           .effects = {play(prop)},
                           .sets = flag,
                           .spentWhen = std::move(spentWhen)});
    };
    opens(hammer, "img8", "pot2", sealedJarCut);
    opens(crowbar, "img12", "door2", shutterPried);
    opens(gateHandle, "img3", "gate1", gateOpen);
    for (int cupboard = 1; cupboard <= 5; ++cupboard) {
        const std::string door = numbered("door", 13 + cupboard);
        opens(cobraKey, numbered("img", 35 + cupboard).c_str(), door.c_str(), cupboardOpen(cupboard),
              allCupboardsOpen);
    }

    // The basin is filled first, and only then are its lamps lit.
    opens(ewer, "img34", "bowl", basinFilled);
    level.add(DropRule{.scene = "img34",
                       .item = taper,
                       .target = "bowl",
                       .needs = basinFilled,
                       .effects = {play("bowl", frame(28))},
                       .sets = lampsLit});

    level.add(SocketTarget{.scene = "img18",
                           .target = "ron",
                           .sockets = sockets(scarabs, firstScarabIn, "puchi"),
                           .completed = {show("ron")}});
    level.add(SocketTarget{.scene = "img31",
                           .target = "bot",
                           .sockets = sockets({firstCatsEye, secondCatsEye}, firstEyeSet, "dia"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("bot")}});
    // The sun and the moon go in first; then the key turns.
    level.add(SocketTarget{.scene = "img27", .target = "bones", .sockets = sockets({sunDisc, moonAmulet}, sunSet, "b")});
    level.add(DropRule{.scene = "img27",
                       .item = boxKey,
                       .target = "bones",
                       .needs = {sunSet, moonSet},
                       .effects = {show("bones")},
                       .sets = charmersBoxOpen});
    level.add(SocketTarget{.scene = "img3",
                           .target = "snake",
                           .sockets = sockets(hoodStones, firstHoodStoneIn, "d"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("snake")}});
}

}  // namespace mg
