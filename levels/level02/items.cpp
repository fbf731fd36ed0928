/*
 * Registers the item rules of the second level: things to read, the scarab counter, tools that
 * open things and sockets that take sets of items. Drops and sockets set flags that the level's
 * props and puzzles test. Where one target serves twice, needs fixes the order, as with the basin
 * and the charmer's box. The ewer starts bowl, which rests at frame 27, and the taper plays it
 * with frame 28.
 */
#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{foldedNote, "img22"});
    level.add(Readable{charmersBox, "img27"});
    level.add(Counter{"countNum", "txt", scarabs});
    // The gate's handle lies in the charmer's box, which it empties.
    level.add(WorldItem{.item = gateHandle, .onTaken = {spend(charmersBox)}});

    // Each tool opens one thing, and the cobra key all five coffers.
    std::vector<DropRule> tools{
        {.scene = "img8",
         .item = hammer,
         .target = "pot2",
         .effects = {play("pot2")},
         .sets = sealedJarBroken},
        {.scene = "img12",
         .item = crowbar,
         .target = "door2",
         .effects = {play("door2")},
         .sets = cratePried},
        {.scene = "img3",
         .item = gateHandle,
         .target = "gate1",
         .effects = {play("gate1")},
         .sets = gateOpen},
        // The basin is filled first, and only then are its lamps lit.
        {.scene = "img34", .item = ewer, .target = "bowl", .effects = {play("bowl")}, .sets = basinFilled},
        {.scene = "img34",
         .item = taper,
         .target = "bowl",
         .needs = basinFilled,
         .effects = {play("bowl", frame(28))},
         .sets = lampsLit}};
    // Coffer 1 is door14 in img36 and sets hit(47); coffer 5 is door18 in img40 and sets hit(51).
    // The key is spent only when all five are open.
    for (int coffer = 1; coffer <= 5; ++coffer) {
        const std::string door = numbered("door", 13 + coffer);
        tools.push_back({.scene = numbered("img", 35 + coffer),
                         .item = cobraKey,
                         .target = door,
                         .effects = {play(door)},
                         .sets = cofferOpen(coffer),
                         .spentWhen = allCoffersOpen});
    }
    // The list is not used again, so its rules can be moved out; the loop variable is not const
    // for that reason.
    for (DropRule& rule : tools) level.add(std::move(rule));

    // The ten scarabs fill hit(14) to hit(23), the run that allScarabsIn tests for both the ron
    // prop and the lock in img19.
    level.add(SocketTarget{.scene = "img18",
                           .target = "ron",
                           .sockets = sockets(scarabs, firstScarabIn, "puchi"),
                           .completed = {show("ron")}});
    // The eyes set hit(40) and hit(41), the two flags on which the bot prop opens and offers the
    // ewer.
    level.add(SocketTarget{.scene = "img31",
                           .target = "bot",
                           .sockets = sockets({firstCatsEye, secondCatsEye}, firstEyeSet, "dia"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("bot")}});
    // The sun and the moon go in first; then the key turns.
    level.add(SocketTarget{
        .scene = "img27", .target = "bones", .sockets = sockets({sunDisc, moonAmulet}, sunSet, "b")});
    // The key drops on the same target as the two sockets, so needs holds it back until both are
    // filled.
    level.add(DropRule{.scene = "img27",
                       .item = boxKey,
                       .target = "bones",
                       .needs = {sunSet, moonSet},
                       .effects = {show("bones")},
                       .sets = charmersBoxOpen});
    // The five stones fill hit(52) to hit(56). When the snake reaches frame 20, its cue in
    // props.cpp plays eanim.
    level.add(SocketTarget{.scene = "img3",
                           .target = "snake",
                           .sockets = sockets(hoodStones, firstHoodStoneIn, "d"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("snake")}});
}

}  // namespace mg
