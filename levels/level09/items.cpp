/*
 * Tells the rules what the carried items of the longhouse do: which are read, which are counted,
 * and which drop on which target plays or shows a picture and sets a flag. The flags carry
 * progress onward, since props.cpp opens its props by them and puzzles.cpp has dial locks that
 * wait for them. Scene and target names must therefore match those of the props.
 */
#include "names.h"

namespace mg {

void addItems(Rules& level) {
    for (const Item tablet : tablets) level.add(Readable{tablet, "img18"});
    level.add(Readable{swordBlade, "img26"});
    level.add(Readable{featherNote, "img35"});
    // The sled chest lock in puzzles.cpp takes the tablets back, so onlyGrows keeps the count from
    // falling with them.
    level.add(Counter{.name = "countNum", .text = "txt", .items = tablets, .onlyGrows = true});
    // The whole sword replaces the blade it was made from.
    level.add(WorldItem{.item = sword, .onTaken = {spend(swordBlade)}});

    // The glass is one animation cut at the rests props.cpp gives it: ale plays up to frame 18,
    // honey goes on from 19 to 45, and the sprig shows the last frame, 46. If a rest moves, the
    // start frame here must move too.
    std::vector<DropRule> rules{
        {.scene = "img11", .item = hornOfMead, .target = "cups", .effects = {play("cups")}, .sets = cupsPoured},
        {.scene = "img4", .item = doorRing, .target = "gate1", .effects = {play("gate1")}},
        {.scene = "img39", .item = ironKey, .target = "box", .effects = {play("box")}, .sets = lockboxOpen},
        {.scene = "img34", .item = gateKey, .target = "gate", .effects = {play("gate")}, .sets = gateOpen},
        // The mulled glass: ale first, then honey, then the sprig on top.
        {.scene = "img32", .item = aleJug, .target = "glass", .effects = {play("glass")}, .sets = glassFilled},
        {.scene = "img32",
         .item = honeyJar,
         .target = "glass",
         .needs = glassFilled,
         .effects = {play("glass", frame(19))},
         .sets = glassSpiced},
        {.scene = "img32",
         .item = herbSprig,
         .target = "glass",
         .needs = glassSpiced,
         .effects = {show("glass", frame(46))},
         .sets = glassDone},
        {.scene = "img27", .item = sword, .target = "lamp1", .effects = {play("lamp1")}, .sets = lampsLit},
        {.scene = "img26", .item = swordHilt, .target = "joined", .effects = {show("joined")}, .sets = hiltSet},
        // The hammer rings the axes and cracks the pot's seal, in either order.
        {.scene = "img22",
         .item = hammer,
         .target = "axes",
         .effects = {play("axes")},
         .sets = axesStruck,
         .spentWhen = {axesStruck, potBoiled}},
        {.scene = "img24",
         .item = hammer,
         .target = "pot",
         .effects = {play("pot")},
         .sets = potBoiled,
         .spentWhen = {axesStruck, potBoiled}},
        {.scene = "img18",
         .item = taper,
         .target = "f1",
         .needs = {itmtaken(3), itmtaken(4), itmtaken(5), itmtaken(6)},
         .effects = {play("f1")},
         .sets = candlesLit}};
    // Each brazier of the fire pit takes its own kindling.
    const Items kindling{emberPot, oilFlask, resinLump, pineTorch};
    // The order of the kindling list decides the pairs: fire1 takes the ember pot and sets
    // hit(36), fire4 the pine torch and hit(39).
    for (int fire = 1; fire <= 4; ++fire) {
        const std::string name = numbered("fire", fire);
        rules.push_back({.scene = "img37",
                         .item = kindling[fire - 1],
                         .target = name,
                         .effects = {play(name)},
                         .sets = fireLit(fire)});
    }
    for (DropRule& rule : rules) level.add(std::move(rule));

    // The gems' flags start at firstGemIn, hit(27), and props.cpp holds door8 open on hits 27 and
    // 28 together.
    level.add(SocketTarget{.scene = "img28",
                           .target = "door8",
                           .sockets = sockets({redGem, blueGem}, firstGemIn, "b"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door8")}});
}

}  // namespace mg
