/*
 * Sets out what the galleon's items do when read, taken or dropped on a target. Most drops play an
 * animation and leave a flag, and props.cpp opens its props on those flags and offers what they
 * hold, often the item for a later rule here. Targets with several sockets mostly rely on a range
 * of flags from names.h, so the sockets and the range must stay in step.
 */
#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{spicePot, "img11"});
    level.add(Readable{sailingChart, "img18"});
    level.add(Readable{verse, "img34"});
    level.add(Readable{captainsLog, "img42"});
    level.add(Readable{leatherPouch, "img44"});
    level.add(Counter{.name = "countNum", .text = "txt", .items = pearls});
    // What comes out of the spice pot and the pouch takes the place of its holder.
    level.add(WorldItem{.item = shipCoin, .onTaken = {spend(spicePot)}});
    // The pouch is spent when the spoke is taken, not when it is opened, so an opened pouch keeps
    // its spoke until then.
    level.add(WorldItem{.item = helmSpoke, .onTaken = {spend(leatherPouch)}});

    // The star key lifts the lid over the sixteen dials, and the star on it lights.
    level.add(DropRule{.scene = "img21",
                       .item = starKey,
                       .target = "door6",
                       .effects = {show("star"), play("door6")},
                       .sets = starLidOpen});
    // No flag records this drop; edoor is the prop that addProps registers as the exit animation.
    level.add(DropRule{.scene = "img3",
                       .item = helmSpoke,
                       .target = "edoor",
                       .effects = {play("edoor"), show("edoor.ron")}});
    // Each row gives item, scene, target and flag. The three flags release a crank, the captain's
    // log and the sun mask in props.cpp.
    for (const Opening& opening : std::vector<Opening>{{brassKey, "img22", "box", spiceBoxOpen},
                                                       {sternKey, "img41", "door15", sternChestOpen},
                                                       {ember, "img36", "door14", hookahLit}}) {
        level.add(opening);
    }

    // The two eyes fill hit(49) and hit(50), the range that bothEyesIn covers.
    level.add(SocketTarget{.scene = "img39",
                           .target = "rase",
                           .sockets = sockets(eyes, firstEyeIn, "eye"),
                           .completed = {hide("ras")}});
    // One flag stands for the face and all five doors. Their props wait on sunMaskLit too, so a
    // new door needs a play here and a prop there.
    level.add(DropRule{.scene = "img37",
                       .item = sunMask,
                       .target = "face1",
                       .effects = {show("face1"), play("dor1"), play("dor2"), play("dor3"), play("dor4"),
                                   play("dor5")},
                       .sets = sunMaskLit});
    // No opening flag is set on completion: door12 opens on allTasselsIn, the six socket flags
    // hit(38) to hit(43).
    level.add(SocketTarget{.scene = "img33",
                           .target = "door12",
                           .sockets = sockets(tassels, firstTasselIn, "t"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door12")}});
    // The boat hook searches each divan once, and is put away after the sixth.
    for (int divan = 1; divan <= 6; ++divan) {
        const std::string bed = numbered("bed", divan);
        // Divan 1 is img27, bed1 and hit(32); divan 6 is img32, bed6 and hit(37). Those flags fill
        // allDivansSearched exactly, so the hook lasts until the final search, whichever divan
        // that is.
        level.add(DropRule{.scene = numbered("img", 26 + divan),
                           .item = boatHook,
                           .target = bed,
                           .effects = {play(bed)},
                           .sets = divanSearched(divan),
                           .spentWhen = allDivansSearched});
    }
    // Each hatch below holds one of these keys, so both must be opened before door11 gives up the
    // boat hook.
    level.add(SocketTarget{.scene = "img26",
                           .target = "door11",
                           .sockets = sockets(hatchKeys, firstKeyIn, "d"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door11")}});
    // The hatches keep separate flags because either crank may go to either one, in any order.
    level.add(ItemPool{.items = cranks,
                       .targets = {{.scene = "img24",
                                    .target = "door9",
                                    .flag = portHatchOpen,
                                    .fill = {play("door9"), show("door9.puchi1")}},
                                   {.scene = "img25",
                                    .target = "door10",
                                    .flag = starboardHatchOpen,
                                    .fill = {play("door10"), show("door10.puchi1")}}}});
    // The coins are listed by hand because their items are not consecutive: side(3), side(4),
    // side(5), side(7) and side(12). Their flags are, from hit(16) to hit(20), as allCoinsIn
    // expects.
    level.add(SocketTarget{.scene = "img17",
                           .target = "door4",
                           .sockets = sockets({crescentCoin, sunCoin, starCoin, shipCoin, lotusCoin}, firstCoinIn,
                                              "coin"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door4")}});
    // Door3 holds the lotus coin, so the pearls must be placed before the treasury door can be
    // completed.
    level.add(SocketTarget{.scene = "img16",
                           .target = "door3",
                           .sockets = sockets(pearls, firstPearlIn, "ball"),
                           .completed = {play("door3")}});
    // The lamp takes its oil, and then its wick, which lights it.
    level.add(DropRule{
        .scene = "img5", .item = lampOil, .target = "lamp", .effects = {play("lamp")}, .sets = lampFilled});
    // The oil leaves the lamp at frame 89, so the wick plays on from 90 to the prop's stop at 105.
    // Needing lampFilled keeps the wick from skipping the first half.
    level.add(DropRule{.scene = "img5",
                       .item = wick,
                       .target = "lamp",
                       .needs = lampFilled,
                       .effects = {play("lamp", frame(90))},
                       .sets = lampLit});
}

}  // namespace mg
