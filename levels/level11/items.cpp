#include "names.h"

namespace mg {

void addItems(Rules& level) {
    // The names under which the drawings lay each item out in the world.
    const std::vector<const char*> worldNames{
        "juge",    "greenball2", "hamour",  "greenball1", "greenball3", "map1",    "greenball4",
        "opener",  "brush",      "class1",  "class2",     "magicstick", "juge1",   "katta1",
        "katta2",  "katta3",     "katta4",  "coin",       "wall1",      "wall2",   "wall3",
        "wall4",   "snake",      "key",     "bed",        "kattaa1",    "kattaa2", "kattaa3",
        "kattaa4", "kattaa5",    "gold",    "bowl",       "bowl1",      "key2",    "kattaa6"};
    // Opening a box in the hand, or finishing the tablet, leaves the box or the frame behind.
    const std::map<Item, Item> exchanges{{leftHalf, leftBox}, {rightHalf, rightBox}, {crown, tabletFrame}};
    for (int n = 1; n <= std::ssize(worldNames); ++n) {
        WorldItem item{.item = obj(n), .name = worldNames[n - 1]};
        if (const auto spent = exchanges.find(obj(n)); spent != exchanges.end()) item.onTaken = {spend(spent->second)};
        level.add(item);
    }
    level.add(Readable{starChart, "img14"});
    level.add(Readable{leftBox, "img33"});
    level.add(Readable{rightBox, "img34"});
    level.add(Readable{tabletFrame, "img54"});

    const std::vector<Opening> openings{
        {.item = jug, .scene = "img7", .target = "side2", .sets = scalesWeighted},
        {.item = grain, .scene = "img12", .target = "side5", .sets = owlFed},
        {.item = lampKey, .scene = "img21", .target = "openerhit", .sets = lampsLit},
        {.item = brush, .scene = "img23", .target = "horsehit", .sets = horseGroomed},
        // The silver key opens both boxes, and goes only once it has opened both.
        {.item = silverKey, .scene = "img33", .target = "side21", .sets = leftBoxOpen, .spentWhen = {leftBoxOpen, rightBoxOpen}},
        {.item = silverKey, .scene = "img34", .target = "side22", .sets = rightBoxOpen, .spentWhen = {leftBoxOpen, rightBoxOpen}},
        {.item = leftHalf, .scene = "img35", .target = "side23", .sets = leftHalfSet},
        {.item = rightHalf, .scene = "img36", .target = "side24", .sets = rightHalfSet},
        {.item = pillow, .scene = "img46", .target = "side28", .sets = bedLaid},
        {.item = crown, .scene = "img55", .target = "side34", .sets = crownSet},
        {.item = goldBowl, .scene = "img59", .target = "side37", .sets = cupPlaced}};
    for (const Opening& opening : openings) level.add(opening);

    ItemPool ballSockets{.items = balls};
    for (int socket = 1; socket <= 4; ++socket) {
        ballSockets.targets.push_back(
            {numbered("img", 15 + socket), numbered("side", 8 + socket), socketFilled(socket)});
    }
    level.add(ballSockets);

    level.add(SocketTarget{.scene = "img27",
                           .target = "side17",
                           .sockets = sockets({firstHalf, secondHalf}, firstHalfIn, "classhit"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("side17"), set(wandCaseOpen)}});
    // Once both halves are in, anything let go over the case plays its opening again; nothing is spent.
    level.add(DropRule{.scene = "img27",
                       .item = items(1, 35),
                       .target = "side17",
                       .needs = {firstHalfIn, secondHalfIn},
                       .effects = {play("side17")},
                       .sets = wandCaseOpen,
                       .kept = true});
    // Every piece of the vine wall is laid on the wall, and finds its own place there.
    std::vector<Socket> pieces;
    for (int piece = 1; piece <= 4; ++piece) {
        pieces.push_back({wallPieces[piece - 1], wallPieceIn(piece), "", {play(numbered("wallhit", piece))}});
    }
    level.add(SocketTarget{.scene = "img43", .target = "wallhit1", .sockets = pieces, .completed = {reveal("snake")}});
    level.add(SocketTarget{.scene = "img54",
                           .target = "side38",
                           .sockets = sockets(shards, hit(64), "kal"),
                           .completed = {show("side38")}});

    std::vector<DropRule> rules{
        // The doors of the chain keep nothing: no flag says that they opened.
        {.scene = "img2", .item = wand, .target = "door1", .effects = {play("door1")}},
        {.scene = "img3", .item = coin, .target = "coinhit", .effects = {show("coinhit")}},
        {.scene = "img4", .item = doorKey, .target = "door4", .effects = {play("door4")}},
        {.scene = "img4",
         .item = serpent,
         .target = "snakehit",
         .effects = {play("snakehit"), reveal("click37"), reveal("img44")},
         .sets = serpentCoiled},
        // The gilding bowl: first the bowl on its tripod, then the gold melted into it.
        {.scene = "img58", .item = bowl, .target = "side36", .effects = {show("side36")}, .sets = bowlSet},
        {.scene = "img58",
         .item = gold,
         .target = "side36",
         .needs = bowlSet,
         .effects = {play("side36", frame(3))},
         .sets = bowlGilded},
        {.scene = "img5", .item = exitKey, .target = "door5", .effects = {play("door5")}, .sets = exitStarted}};
    for (DropRule& rule : rules) level.add(std::move(rule));
}

}  // namespace mg
