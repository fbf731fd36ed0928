/*
 * Turns the level's items into rules: what each is called in the scenes, which close-up it opens,
 * and what it does when dropped on a target. Most of the work is in tables whose rows become one
 * rule each. Progress is kept in the flags of names.h: a drop sets a flag, and later stages,
 * spending conditions and other rules test it. Several chains run through more than one table, for
 * example a gourd that is opened as a close-up, cut there with the sickle and finally replaced by
 * its knob.
 */
#include "names.h"

namespace mg {

void addItems(Rules& level) {
    // World items go by what they are; the iron keys fill the bar in another order than their holders.
    const std::vector<std::pair<Item, const char*>> named{
        {copperKey, "colorkey1"}, {slateKey, "colorkey2"}, {kindlingStick, "stick"},  {strongboxKey, "key"},
        {bronzeKey, "colorkey3"}, {redShield, "redshield"}, {blueShield, "blueshield"}, {greenShield, "greenshield"},
        {goldKey1, "goldkey1"},   {goldKey2, "goldkey2"},   {goldKey3, "goldkey3"},     {herbMap, "map1"},
        {firstLeaf, "leafe1"},    {secondLeaf, "leafe2"},   {waterMug, "mug1"},         {grindStone, "stone"},
        {groundHerbs, "ammi"},    {firewood, "wood"},       {waxTablet, "wood1"},       {rag, "cloth"},
        {tincture, "chemical"},   {sickle, "wall"},         {gourd1, "veg1"},           {gourd2, "veg2"},
        {rope, "rope"},           {bucket, "bukket"},       {pail, "bukket1"},          {plainStick, "normalstick"},
        {towerKey, "key2"},       {coins[0], "coin1"},      {coins[1], "coin2"},        {coins[2], "coin3"},
        {coins[3], "coin4"},      {coins[4], "coin5"},      {ledger, "book1"},          {star, "star1"}};
    for (const auto& [item, name] : named) level.add(WorldItem{.item = item, .name = name});
    // The taken numbers run 8, 9, 10 for iron keys 1, 2, 3, while their bar numbers in names.h run
    // 10, 11, 9. No fixed offset links the two rows, so each key states its own pair.
    level.add(WorldItem{.item = ironKey1, .name = "ironkey1", .taken = itmtaken(8)});
    level.add(WorldItem{.item = ironKey2, .name = "ironkey2", .taken = itmtaken(9)});
    level.add(WorldItem{.item = ironKey3, .name = "ironkey3", .taken = itmtaken(10)});
    // What is made from another item replaces it in the bar, once it is picked up.
    level.add(WorldItem{.item = gateKey, .name = "gold4", .onTaken = {spend(goldKey3)}});
    // The gourd must stay in the bar until this moment, because its close-up, img39, is where the
    // sickle is dropped to cut it.
    level.add(WorldItem{.item = knob1, .name = "kottai1", .onTaken = {spend(gourd1)}});
    level.add(WorldItem{.item = knob2, .name = "kottai2", .onTaken = {spend(gourd2)}});
    level.add(WorldItem{.item = bucketOnRope, .name = "ropebuk", .onTaken = {spend(bucket)}});
    // The pail's close-up, img46, is where the plain stick is dipped, so the pail is given up once
    // the painted stick has been taken, not at the dipping.
    level.add(WorldItem{.item = paintStick, .name = "colorstick", .onTaken = {spend(pail)}});

    // The three gold keys share one scene. Its sockets take goldKey1 and goldKey2, while goldKey3
    // has no socket and leaves the bar when gateKey is taken.
    level.add(Readable{{goldKey1, goldKey2, goldKey3}, "img19"});
    // The tablet, gourds, bucket and pail are also worked on in these close-ups, so their scene
    // names have to match the drop rules below. The map and the ledger are not the target of a
    // drop here.
    for (const auto& [item, scene] : std::vector<std::pair<Item, const char*>>{{herbMap, "img23"},
                                                                              {waxTablet, "img32"},
                                                                              {gourd1, "img39"},
                                                                              {gourd2, "img40"},
                                                                              {bucket, "img43"},
                                                                              {pail, "img46"},
                                                                              {ledger, "img56"}}) {
        level.add(Readable{item, scene});
    }

    // Keys and tools that open what they are dropped on.
    for (const Opening& opening : std::vector<Opening>{
             {kindlingStick, "img10", "side3", kindlingLit},
             {strongboxKey, "img11", "side4", strongboxOpen},
             {blueShield, "img13", "side6", blueShieldHung},
             {greenShield, "img14", "side7", greenShieldHung},
             {redShield, "img15", "side8", redShieldHung},
             {ironKey3, "img16", "side9", chest1Open},
             {ironKey1, "img17", "side10", chest2Open},
             {ironKey2, "img18", "side11", chest3Open},
             {rag, "img32", "side21", tabletWiped},
             {plainStick, "img46", "side29", pailDipped},
             {bucketOnRope, "img3", "bukkethit", bucketLowered},
             {.item = rope, .scene = "img43", .target = "bukkethit", .sets = ropeTied, .shows = true}}) {
        // The target name bukkethit occurs in two scenes, and the scene tells the drops apart: in
        // img43 the rope sets ropeTied, in img3 the roped bucket sets bucketLowered.
        level.add(opening);
    }

    // The two multi-use tools: each drop plays its target again, and the tool goes with the second target.
    struct Use {
        Item tool;
        const char* scene;
        const char* target;
        Flag flag;
        // Holds the flags of both targets of the tool, so the two rows of one tool must carry the
        // same condition.
        Condition both;
    };
    // Cutting gourd1 first sets hit 42, which leaves the condition unmet, so the sickle stays;
    // cutting gourd2 then sets hit 43 and the sickle is spent. The reverse order works the same
    // way, and so do the two posts with hits 51 and 52.
    for (const Use& use : std::vector<Use>{{sickle, "img39", "side26", gourd1Cut, {gourd1Cut, gourd2Cut}},
                                           {sickle, "img40", "side27", gourd2Cut, {gourd1Cut, gourd2Cut}},
                                           {paintStick, "img47", "side31", post1Painted, postsPainted},
                                           {paintStick, "img48", "side32", post2Painted, postsPainted}}) {
        level.add(DropRule{.scene = use.scene,
                           .item = use.tool,
                           .target = use.target,
                           .effects = {play(use.target), set(use.flag)},
                           .spentWhen = use.both});
    }

    // The mortar grinds in three stages, and the still is fed, watered and fired.
    struct Stage {
        const char* scene;
        const char* target;
        Item item;
        // Names the flag of the stage before; empty for a stage that can come first.
        Condition needs;
        // The frame at which this stage's part of the shared animation starts.
        int from;
        Flag flag;
    };
    // All three stages of a device share one target, so the needs flags keep their order. In the
    // mortar the first leaf plays from frame 2 and sets mortarLeaf, the second needs that flag and
    // plays from 13, and the stone needs mortarSecondLeaf and plays from 23. Feeding the still
    // does not test mortarGround; it takes the ground herbs themselves.
    for (const Stage& stage : std::vector<Stage>{{"img29", "side19", firstLeaf, {}, 2, mortarLeaf},
                                                 {"img29", "side19", secondLeaf, mortarLeaf, 13, mortarSecondLeaf},
                                                 {"img29", "side19", grindStone, mortarSecondLeaf, 23, mortarGround},
                                                 {"img30", "side20", groundHerbs, {}, 2, stillFed},
                                                 {"img30", "side20", waterMug, stillFed, 10, stillWatered},
                                                 {"img30", "side20", firewood, stillWatered, 32, stillFired}}) {
        level.add(DropRule{.scene = stage.scene,
                           .item = stage.item,
                           .target = stage.target,
                           .needs = stage.needs,
                           .effects = {play(stage.target, frame(stage.from))},
                           .sets = stage.flag});
    }

    // Each key has its own flag, hits 10 to 12, and shieldWallOpen is a separate one, set when the
    // third key is in, whichever that is.
    level.add(SocketTarget{.scene = "img12",
                           .target = "side5",
                           .sockets = {{copperKey, hit(10), "keyhit1"},
                                       {slateKey, hit(11), "keyhit2"},
                                       {bronzeKey, hit(12), "keyhit3"}},
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("side5"), set(shieldWallOpen)}});
    level.add(SocketTarget{.scene = "img19",
                           .target = "side12",
                           .sockets = {{goldKey1, hit(20), "gold1"}, {goldKey2, hit(21), "gold2"}},
                           .completed = {show("side12"), set(goldKeyJoined)}});
    // The two knobs take hits 44 and 45, counted from firstKnobIn.
    level.add(SocketTarget{.scene = "img41",
                           .target = "side28",
                           .sockets = sockets({knob1, knob2}, firstKnobIn, "kottaihit"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("side28"), set(ropeBoxOpen)}});
    std::vector<Socket> coinSlots;
    coinSlots.reserve(5);
    // Coins are indexed from 0 but the slot names count from 1: i = 0 gives hit 60 and coinin1, i
    // = 4 gives hit 64 and coinin5. Each slot also plays coinhit as its own effect.
    for (int i = 0; i < 5; ++i) coinSlots.push_back({coins[i], hit(firstCoinIn.number + i), "coinin" + std::to_string(i + 1), {play("coinhit")}});
    level.add(SocketTarget{.scene = "img55",
                           .target = "coinhit",
                           .sockets = coinSlots,
                           .completed = {play("side38"), set(scaleChestOpen)}});

    // The doors up the hill, and the last one out.
    level.add(DropRule{.scene = "img1", .item = gateKey, .target = "door1", .effects = {show("gold4hit"), play("door1")}});
    // The hill doors play their animation without setting a flag here, so nothing can test for an
    // open door through these rules.
    level.add(DropRule{.scene = "img2", .item = tincture, .target = "door2", .effects = {play("door2")}});
    level.add(DropRule{.scene = "img3", .item = towerKey, .target = "door3", .effects = {show("keyhit"), play("door3")}});
    level.add(DropRule{.scene = "img4", .item = star, .target = "door4", .effects = {play("door4")}});
}

}  // namespace mg
