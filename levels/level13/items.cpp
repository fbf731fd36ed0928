/*
 * Tells the level what each carried item does: its name in the world, where it can be dropped, and
 * which flag the drop sets. The props in props.cpp and the locks in puzzles.cpp wait on those
 * flags and hand over further items, so the drops here link into longer chains. Where one drop
 * must follow another, a needs condition enforces it, not the order of the calls.
 */
#include "names.h"

namespace mg {

void addItems(Rules& level) {
    // The strings do not follow the item names: the pry bar is "wall" and the brush "magicwall".
    // The rows run in item order, obj(1) to obj(28).
    const std::vector<std::pair<Item, const char*>> worldNames{
        {firstMask, "mask1"},       {secondMask, "mask2"},      {thirdMask, "mask3"},      {chisel, "iron1"},
        {mallet, "hamour"},         {fourthMask, "mask4"},      {paper, "paper"},          {fifthMask, "mask5"},
        {prybar, "wall"},           {firstFan, "paru1"},        {secondFan, "paru2"},      {brush, "magicwall"},
        {scrollKey, "juge"},        {stairKey, "key1"},         {candles[0], "paththam1"}, {candles[1], "paththam2"},
        {candles[2], "paththam3"},  {candles[3], "paththam4"},  {redStick, "colorstick1"}, {greenStick, "colorstick2"},
        {blueStick, "colorstick3"}, {yellowStick, "colorstick4"}, {ember, "fire1"},        {firstBall, "colorball1"},
        {bronzeCoin, "coinn"},      {silverCoin, "coin1"},      {secondBall, "colorball2"}, {gateKey, "key3"}};
    for (const auto& [item, name] : worldNames) level.add(WorldItem{.item = item, .name = name});

    // The close-up is the one where side6 unfolds and sets paperRead, which the shrine's dial lock
    // needs.
    level.add(Readable{paper, "img18"});
    level.add(Counter{.name = "countNum", .text = "txt", .items = candles});

    // The chisel is set to the block first, then struck home with the mallet.
    level.add(DropRule{.scene = "img16", .item = chisel, .target = "side5", .effects = {show("side5")}, .sets = chiselSet});
    // Without chiselSet the mallet has nothing to strike. The chisel leaves side5 resting at frame
    // 2, so the blow plays on from frame 3, and blockCarved then lets the prop offer the fourth
    // mask.
    level.add(DropRule{.scene = "img16",
                       .item = mallet,
                       .target = "side5",
                       .needs = chiselSet,
                       .effects = {play("side5", frame(3))},
                       .sets = blockCarved});

    // The five faces of the spirit door take their masks in any order; the last opens it.
    level.add(SocketTarget{.scene = "img3",
                           .target = "door",
                           .sockets = sockets({firstMask, secondMask, thirdMask, fourthMask, fifthMask}, maskIn(1),
                                              "door.maskhit"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {set(spiritDoorOpen), play("door")}});

    // The pry bar lifts both carved panels, and a panel lifted already can be lifted again.
    const Condition bothPanelsOff{leftPanelOff, rightPanelOff};
    for (const auto& [scene, target, flag] : std::vector<std::tuple<const char*, const char*, Flag>>{
             {"img21", "side9", leftPanelOff}, {"img22", "side10", rightPanelOff}}) {
        // The bar outlives the first panel. Lifting the left one sets hit(26) alone, so
        // bothPanelsOff still fails; the right one adds hit(27) and the bar is spent. The other
        // order works the same way.
        level.add(DropRule{.scene = scene,
                           .item = prybar,
                           .target = target,
                           .effects = {set(flag), play(target)},
                           .spentWhen = bothPanelsOff});
    }

    // Only the first flag is passed, and the second fan takes the next one, hit(29). That number
    // has no name in names.h and must stay free.
    level.add(SocketTarget{.scene = "img23",
                           .target = "side11",
                           .sockets = sockets({firstFan, secondFan}, firstFanIn, "side11.paruhit"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {set(fanScreenOpen), play("side11")}});
    // The brush frees scrollKey, which the next rule uses; orderScrollOpen then unlocks the
    // sequence puzzle that gives stairKey.
    level.add(Opening{.item = brush, .scene = "img24", .target = "side12", .sets = lacquerBoxOpen});
    level.add(Opening{.item = scrollKey, .scene = "img25", .target = "side13", .sets = orderScrollOpen});

    // Any candle lights any of the four paper lamps, each lamp once.
    ItemPool lamps{.items = candles};
    // Lamp 1 becomes img31, side15 and hit(34); lamp 4 becomes img34, side18 and hit(37). The lamp
    // rows in props.cpp spell out the same scenes and names, so change both together.
    for (int lamp = 1; lamp <= 4; ++lamp) {
        lamps.targets.push_back(
            {.scene = numbered("img", 30 + lamp), .target = numbered("side", 14 + lamp), .flag = lampLit(lamp)});
    }
    level.add(lamps);

    // Each paint stick marks its own corner of the altar; the ember lights it once all four are there.
    level.add(SocketTarget{.scene = "img36",
                           .target = "side19",
                           .sockets = {{greenStick, greenSet, "side19.green"},
                                       {blueStick, blueSet, "side19.blue"},
                                       {yellowStick, yellowSet, "side19.yellow"},
                                       {redStick, redSet, "side19.red"}}});
    // The four sockets complete nothing themselves; their flags, hit(38) to hit(41), are what
    // allColoursSet tests. altarFed only brings the altar to its rest at frame 26, and a tap there
    // sets altarLit.
    level.add(DropRule{.scene = "img36",
                       .item = ember,
                       .target = "side19",
                       .needs = allColoursSet,
                       .effects = {play("side19")},
                       .sets = altarFed});

    // The box holds the second glass ball, so the dragon screen cannot be finished before both
    // coins are in.
    level.add(SocketTarget{.scene = "img40",
                           .target = "side22",
                           .sockets = sockets({bronzeCoin, silverCoin}, firstCoinIn, "side22.coinhit"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {set(coinBoxOpen), play("side22")}});

    // The dragon screen's two eyes take one glass ball each; with both it opens its jaws.
    const Condition bothEyes{firstBallIn, secondBallIn};
    for (const auto& [ball, socket, flag] : std::vector<std::tuple<Item, const char*, Flag>>{
             {firstBall, "colorballhit1", firstBallIn}, {secondBall, "colorballhit2", secondBallIn}}) {
        // Both rules carry the same follow-up, so either ball may come last. With only hit(49)
        // set, bothEyes fails and the jaws stay shut; hit(50) completes it.
        level.add(DropRule{.scene = "img2",
                           .item = ball,
                           .target = socket,
                           .effects = {show(socket)},
                           .sets = flag,
                           .then = {when(bothEyes, {set(dragonOpen), play("bg2")})}});
    }

    level.add(Opening{.item = stairKey, .scene = "img4", .target = "door1", .sets = stairGateOpen});
    // The gate key lies in img41, reached through the dragon's open jaws.
    level.add(Opening{.item = gateKey, .scene = "img5", .target = "door4", .sets = exitOpening});
}

}  // namespace mg
