/*
 * Describes the galleon's moving props: the frame where each stops, the flag or condition that
 * opens it, and what it then offers. Some open on a tap and set their own flag, while others wait
 * for flags set by the drops in items.cpp. Scene and prop names must match the targets used there.
 */
#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// What opens on a tap and then holds what it held.
void addTapOpeners(Rules& level) {
    // Each row gives scene, prop, stop frame, flag and the item held. Pot2 sits in the spice pot's
    // own close-up.
    addClickProps(level, {{"img4", "door1", frame(15), sternLockerOpen, lampOil},
                          {"img8", "pillo", frame(15), cushionTurned, sunCoin},
                          {"img9", "pot1", frame(15), coinJarOpen, starCoin},
                          {"img11", "pot2", frame(30), spicePotOpen, shipCoin},
                          {"img13", "pot3", frame(5), inkPotOpen, pearls[1]}});
    // The three papers unfold, and the pouch falls open, at once.
    addClickProps(level, {{"img18", "paper", frame(2), chartRead, {}},
                          {"img34", "paper", frame(2), verseRead, {}},
                          {"img42", "paper", frame(2), logRead, {}},
                          {"img44", "poti", frame(2), pouchOpen, helmSpoke}});
}

/// What opens once its item, or its last item, is in.
void addDropOpeners(Rules& level) {
    // The fourth column may be one flag or a whole range: door3 stays shut until all four pearl
    // flags are set. Empty braces mean nothing is offered.
    addOpeners(level, {{"img16", "door3", frame(15), allPearlsIn, lotusCoin},
                       {"img17", "door4", frame(15), allCoinsIn, sailingChart},
                       {"img21", "door6", frame(15), starLidOpen, {}},
                       {"img22", "box", frame(10), spiceBoxOpen, cranks[0]},
                       {"img24", "door9", frame(15), portHatchOpen, hatchKeys[0]},
                       {"img25", "door10", frame(15), starboardHatchOpen, hatchKeys[1]},
                       {"img26", "door11", frame(15), bothKeysIn, boatHook},
                       {"img33", "door12", frame(15), allTasselsIn, verse},
                       {"img36", "door14", frame(30), hookahLit, sunMask},
                       {"img37", "face1", frame(2), sunMaskLit, {}},
                       {"img41", "door15", frame(15), sternChestOpen, captainsLog}});
    // These five share the face's flag, so the one sun mask opens them all.
    for (int door = 1; door <= 5; ++door) {
        level.add(Prop{.scene = "img37", .name = numbered("dor", door), .stop = frame(10), .openWhen = sunMaskLit});
    }
    // Divans count from 1 but tassels from 0, hence the minus one: bed1 offers tassels[0] and bed6
    // tassels[5].
    for (int divan = 1; divan <= 6; ++divan) {
        level.add(Prop{.scene = numbered("img", 26 + divan),
                       .name = numbered("bed", divan),
                       .stop = frame(15),
                       .openWhen = divanSearched(divan),
                       .offers = tassels[divan - 1]});
    }
    // The lamp fills with oil, and then burns.
    level.add(Prop{.scene = "img5",
                   .name = "lamp",
                   .stop = frame(105),
                   .rests = {frame(89)},
                   .openWhen = lampLit,
                   .stages = {{lampFilled, frame(89)}}});
}

}  // namespace

void addProps(Rules& level) {
    addTapOpeners(level);
    addDropOpeners(level);
    // The exit has no opening flag here; the helm spoke's drop plays it directly.
    level.add(ExitAnimation{.scene = "img3", .name = "edoor", .stop = frame(70)});
}

}  // namespace mg
