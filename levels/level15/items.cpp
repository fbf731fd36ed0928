/*
 * Adds the rules for taking, reading and dropping the level's items. A drop sets a flag, and props
 * and dial locks elsewhere in the level wait on that flag, so flag numbers and target names here
 * have to agree with names.h, props.cpp and puzzles.cpp. Grouped sockets fill a run of flags that
 * is tested as one condition, and the two close-ups at the end bring back what a full group gave.
 */
#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{papyrus, "img22"});
    level.add(Readable{tablet, "img42"});
    // Each clue is given up for what its lock freed.
    level.add(WorldItem{.item = malachitePigment, .onTaken = {spend(papyrus)}});
    // Reading the tablet opens img42, which sets numberClueRead for the lock in img43 that guards
    // this key, so the clue has done its work by the time the key is taken.
    level.add(WorldItem{.item = sunKey, .onTaken = {spend(tablet)}});

    // The star names its prop because its drop target, starhit, differs from it; in the other rows
    // the target is also the prop's name in props.cpp.
    for (const Opening& opening : std::vector<Opening>{
             {.item = starKey, .scene = "img15", .target = "starhit", .sets = starOpen, .prop = "star"},
             {.item = sickle, .scene = "img18", .target = "plant1", .sets = plantOpen},
             {.item = sunKey, .scene = "img5", .target = "round", .sets = roundOpen},
             {.item = doorKey, .scene = "img27", .target = "door2", .sets = door2Open},
             {.item = chisel, .scene = "img34", .target = "pot3", .sets = pot3Open},
             {.item = boxKey, .scene = "img37", .target = "box", .sets = boxOpen}}) {
        level.add(opening);
    }

    // The crown's diamond, set in the king's mask, ends the level.
    level.add(DropRule{.scene = "img2",
                       .item = diamond,
                       .target = "daimond",
                       .effects = {reveal("dai"), play("eanim")}});

    // The torch lights both fire bowls; dropped on a lit one it flares again.
    for (const auto& [scene, target, anim, lit] :
         std::vector<std::tuple<const char*, const char*, const char*, Flag>>{
             {"img39", "firehit1", "anim1", fireLit1}, {"img40", "firehit2", "anim2", fireLit2}}) {
        // After one bowl just one of hits 39 and 40 is set and the torch stays; the other bowl
        // completes bothFiresLit and spends it, in either order.
        level.add(DropRule{.scene = scene,
                           .item = torch,
                           .target = target,
                           .effects = {play(anim), set(lit)},
                           .spentWhen = bothFiresLit});
    }

    // Five plaques starting at hit 7 fill hits 7 to 11, the range sealComplete tests before the
    // prop lock1 opens.
    level.add(SocketTarget{.scene = "img11",
                           .target = "thalhit",
                           .sockets = sockets(plaques, hit(7), "thal"),
                           .completed = {show("lock1")}});
    level.add(SocketTarget{.scene = "img19",
                           .target = "vanduhit",
                           .sockets = sockets({cupAmulet, starAmulet, jarAmulet, plantAmulet}, hit(17), "vandu"),
                           .completed = {reveal("itm12")}});
    level.add(SocketTarget{.scene = "img38",
                           .target = "ringhit",
                           .sockets = sockets(rings, hit(36), "ring"),
                           .completed = {reveal("itm23"), hide("shut")}});
    // The four pigment niches, one pigment each.
    for (const auto& [scene, target, pigment, part, flag] :
         std::vector<std::tuple<const char*, const char*, Item, const char*, Flag>>{
             {"img28", "bluehit", lapisPigment, "bluecol", hit(29)},
             {"img29", "greenhit", malachitePigment, "greencol", hit(30)},
             {"img30", "volthit", amethystPigment, "voltcol", hit(31)},
             {"img31", "redhit", carnelianPigment, "redcol", hit(32)}}) {
        // The niches have no completion effect; their flags, hits 29 to 32, count together as
        // coloursPlaced, which the lock in img32 asks for.
        level.add(SocketTarget{.scene = scene, .target = target, .sockets = {{pigment, flag, part}}});
    }
    // What a full socket gives lies there from the start, hidden until the last part is in.
    level.add(CloseUp{.scene = "img19", .offers = side(12), .restores = {when(altarComplete, {reveal("itm12")})}});
    // Repeats the completed effects of the ring sockets for later visits, so the two lists have to
    // change together.
    level.add(CloseUp{.scene = "img38", .offers = side(23), .restores = {when(ringsComplete, {reveal("itm23"), hide("shut")})}});
}

}  // namespace mg
