#include "names.h"

namespace mg {

void addItems(Rules& level) {
    // The second gate swings on the planet key; its star lights as it turns.
    level.add(DropRule{.scene = "img2",
                       .item = planetKey,
                       .target = "gate2",
                       .effects = {play("gate2"), show("star1")},
                       .sets = secondGateOpen});
    // The star key in the star-locked door ends the level.
    level.add(DropRule{.scene = "img1", .item = starKey, .target = "edoor", .effects = {play("edoor"), show("star1")}});
    // The first gate: the key turns in its lock, and the gate swings when it has turned.
    level.add(DropRule{.scene = "img1", .item = gateKey, .target = "gate1", .effects = {play("key1")}, .sets = firstGateOpen});
    // The astrolabe's key starts its rings turning, one after another, until its door opens.
    level.add(DropRule{.scene = "img20", .item = astrolabeKey, .target = "door7", .effects = {play("k1")}, .sets = astrolabeOpen});
    // The sun disc, set on the sundial, throws its shadow on the dial beside it.
    level.add(DropRule{.scene = "img47",
                       .item = sunDisc,
                       .target = "ye1",
                       .effects = {show("ye1"), show("ye2")},
                       .sets = sunDiscSet});

    for (const Opening& opening : std::vector<Opening>{
             {.item = sketchKey, .scene = "img37", .target = "pap", .sets = sketchOpen},
             {.item = easelKey, .scene = "img14", .target = "board", .sets = easelOpen},
             {.item = guardianKey, .scene = "img49", .target = "staute", .sets = guardianOpen},
             {.item = drawerKey, .scene = "img44", .target = "puchi1", .sets = drawerOpen(1), .spentWhen = drawersOpen},
             {.item = drawerKey, .scene = "img45", .target = "puchi2", .sets = drawerOpen(2), .spentWhen = drawersOpen},
             {.item = starChisel, .scene = "img9", .target = "st1", .sets = shutterOpen(1), .spentWhen = shuttersOpen},
             {.item = starChisel, .scene = "img10", .target = "st2", .sets = shutterOpen(2), .spentWhen = shuttersOpen},
             {.item = starChisel, .scene = "img11", .target = "st3", .sets = shutterOpen(3), .spentWhen = shuttersOpen}}) {
        level.add(opening);
    }

    // The constellation plate: five tiles, each in its own hollow.
    level.add(SocketTarget{.scene = "img46",
                           .target = "door14",
                           .sockets = sockets(constellationTiles, hit(62), "p"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door14")}});
    // The guardian's face opens its mouth once both eyes are back.
    level.add(SocketTarget{.scene = "img18",
                           .target = "mouth",
                           .sockets = {{leftEye, hit(20), "eye1"}, {rightEye, hit(21), "eye2"}},
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {show("mouth")}});
    // The lens case: three lenses, then it opens.
    level.add(SocketTarget{.scene = "img12",
                           .target = "door3",
                           .sockets = sockets(lenses, hit(10), "d"),
                           .completed = {play("door3")}});

    // The loaded brushes paint their colour on the painting; the fifth finishes it.
    for (int colour = 1; colour <= 5; ++colour) {
        level.add(DropRule{.scene = "img32",
                           .item = loadedBrushes[colour - 1],
                           .target = "clr",
                           .effects = {play(numbered("anim", colour))},
                           .sets = colourIn(colour),
                           .then = {when(hits(48, 52), {set(paintingDone), show("clr")})}});
    }
    // The brush is dipped in each paint bowl once.
    int bowl = 1;
    for (const auto& [scene, name] : std::vector<std::pair<const char*, const char*>>{
             {"img31", "yb"}, {"img33", "rb"}, {"img34", "bb"}, {"img35", "gb"}, {"img36", "pb"}}) {
        level.add(Opening{.item = brush, .scene = scene, .target = name, .sets = bowlUsed(bowl++)});
    }

    // The pigment pot is filled in order: blue powder, the silver rod to stir, then gold powder.
    const std::vector<std::tuple<Item, Frame, std::optional<Flag>>> stages{
        {bluePowder, frame(2), std::nullopt}, {silverRod, frame(28), potStage(1)}, {goldPowder, frame(57), potStage(2)}};
    int stage = 1;
    for (const auto& [item, from, after] : stages) {
        level.add(DropRule{.scene = "img13",
                           .item = item,
                           .target = "pot",
                           .needs = after ? Condition(*after) : Condition(),
                           .effects = {play("pot", from)},
                           .sets = potStage(stage++)});
    }
}

}  // namespace mg
