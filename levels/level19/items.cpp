#include "names.h"

namespace mg {

void addItems(Rules& level) {
    // What is found inside the bundle and the tin takes their place in the bar.
    level.add(WorldItem{.item = sponge, .onTaken = {spend(clothBundle)}});
    level.add(WorldItem{.item = gate2Key, .onTaken = {spend(tinBox)}});

    for (const Opening& opening : std::vector<Opening>{
             {.item = gateKey, .scene = "img1", .target = "gate1", .sets = gate1Open},
             {.item = gate2Key, .scene = "img2", .target = "gate2", .sets = gate2Open},
             {.item = chestKey, .scene = "img11", .target = "door7", .sets = chestOpen},
             {.item = hatchKey, .scene = "img22", .target = "door12", .sets = hatchOpen},
             {.item = knife, .scene = "img42", .target = "cloth", .sets = clothCut},
             {.item = keyTool, .scene = "img44", .target = "key", .sets = keyFreed, .shows = true},
             {.item = sponge, .scene = "img14", .target = "board", .sets = boardWiped}}) {
        level.add(opening);
    }

    // The sea gate takes the sea key and lets the level end.
    level.add(DropRule{.scene = "img3", .item = seaKey, .target = "gate3", .effects = {play("gate3")}});

    // Three sockets each: the shells of the well shrine, the shards of the roof door, the beads of the lantern.
    struct Sockets {
        const char* scene;
        const char* target;
        Items items;
        Flag first;
        const char* parts;
    };
    for (const Sockets& s : std::vector<Sockets>{{"img39", "door19", beads, hit(51), "b"},
                                                 {"img34", "door16", shards, hit(44), "s"},
                                                 {"img8", "door5", shells, hit(8), "coin"}}) {
        level.add(SocketTarget{.scene = s.scene,
                               .target = s.target,
                               .sockets = sockets(s.items, s.first, s.parts),
                               .fill = SocketTarget::Fill::secondFrame,
                               .completed = {play(s.target)}});
    }

    // Tools with several uses: each target takes one once, and the tool goes after the last.
    struct Tool {
        Item item;
        int firstScene, targets;
        const char* target;
        int firstNumber;
        Flag (*flag)(int);
        Condition done;
    };
    for (const Tool& tool : std::vector<Tool>{{crank, 5, 3, "door", 2, shutterOpen, shuttersOpen},
                                              {mallet, 15, 4, "st", 1, postStruck, postsStruck},
                                              {trowel, 31, 3, "sn", 1, potDug, potsDug}}) {
        for (int n = 1; n <= tool.targets; ++n) {
            level.add(Opening{.item = tool.item,
                              .scene = numbered("img", tool.firstScene + n - 1),
                              .target = numbered(tool.target, tool.firstNumber + n - 1),
                              .sets = tool.flag(n),
                              .spentWhen = tool.done});
        }
    }

    // The dye cans: the mordant first, into each of the three; then each can's own dyestuff, at once.
    const Item dyes[] = {woad, weld, madder};
    for (int n = 1; n <= 3; ++n) {
        const std::string scene = numbered("img", 24 + n), can = numbered("can", n);
        level.add(DropRule{.scene = scene,
                           .item = mordant,
                           .target = can,
                           .effects = {play(can)},
                           .sets = canFilled(n),
                           .spentWhen = cansFilled});
        level.add(DropRule{.scene = scene,
                           .item = dyes[n - 1],
                           .target = can,
                           .needs = canFilled(n),
                           .effects = {show(can, frame(11))},
                           .sets = canDyed[n - 1]});
    }
}

}  // namespace mg
