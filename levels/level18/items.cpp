#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{tornSheet, "img12"});
    level.add(Readable{herbal, "img28"});
    level.add(Readable{citronCard, "img33"});
    level.add(Readable{lemonCard, "img34"});
    level.add(Readable{orangeCard, "img35"});

    // A fruit's card is the only way back to it, so the card stays until both of its halves are in the bar.
    for (int fruit = 1; fruit <= 3; ++fruit) {
        const Item card = std::vector{citronCard, lemonCard, orangeCard}[fruit - 1];
        const Condition bothTaken{itmtaken(half(fruit, 1).number), itmtaken(half(fruit, 2).number)};
        for (int which = 1; which <= 2; ++which) {
            level.add(WorldItem{.item = half(fruit, which), .onTaken = {when(bothTaken, {spend(card)})}});
        }
    }

    // The torn sheet's pieces go back on it in any order.
    level.add(SocketTarget{.scene = "img12", .target = "paper", .sockets = sockets(sheetPieces, pieceLaid(1), "paper.pap")});

    level.add(Opening{.item = clapper, .scene = "img15", .target = "bell", .sets = bellRung});
    level.add(Opening{.item = wedge, .scene = "img18", .target = "wood", .sets = logSplit});
    level.add(Opening{.item = jarKey, .scene = "img31", .target = "door9", .sets = wellLidOpen});
    level.add(Opening{.item = gateKey, .scene = "img20", .target = "gate1", .sets = gateOpen});

    // The three seals of the press chest, in any order; the third opens it.
    level.add(SocketTarget{.scene = "img19",
                           .target = "door4",
                           .sockets = sockets({bronzeSeal, woodSeal, claySeal}, firstSealIn, "door4.dia"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door4")}});

    // The knife cuts each fruit once and is put away after the third.
    for (int fruit = 1; fruit <= 3; ++fruit) {
        level.add(Opening{.item = knife,
                          .scene = numbered("img", 32 + fruit),
                          .target = numbered("fruit", fruit),
                          .sets = fruitCut(fruit),
                          .spentWhen = allFruitCut});
    }

    // Each half squeezed on the cup fills its own phial.
    for (int n = 1; n <= 6; ++n) {
        level.add(DropRule{.scene = "img36",
                           .item = halves[n - 1],
                           .target = "cup",
                           .effects = {play(numbered("anim", n))},
                           .sets = halfPressed(n)});
    }

    // The glass is set down empty, then filled from the jug.
    level.add(DropRule{.scene = "img25", .item = emptyGlass, .target = "glass", .effects = {play("glass")}, .sets = glassHalfFull});
    level.add(DropRule{.scene = "img25",
                       .item = waterJug,
                       .target = "glass",
                       .needs = glassHalfFull,
                       .effects = {play("glass", frame(14))},
                       .sets = glassFull});

    // Any phial brushed on the manuscript brings out its next line of hidden writing.
    for (int line = 1; line <= 6; ++line) {
        Condition next{!lineShown(line)};
        if (line > 1) next = {lineShown(line - 1), !lineShown(line)};
        level.add(DropRule{.scene = "img37",
                           .item = phials,
                           .target = "papers",
                           .needs = next,
                           .effects = {play("papers", frame(5 * line - 3))},
                           .sets = lineShown(line)});
    }

    level.add(DropRule{.scene = "img4", .item = gospelKey, .target = "edoor", .effects = {play("edoor")}});
}

}  // namespace mg
