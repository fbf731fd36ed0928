#include "names.h"
#include "runtime/openers.h"

namespace mg {

void addProps(Rules& level) {
    // What opens once something is used on it, and then gives what it held.
    addOpeners(level,
               {{"img15", "star", frame(55), starOpen, starAmulet},
                {"img18", "plant1", frame(25), plantOpen, plantAmulet},
                {"img34", "pot3", frame(21), pot3Open, rings[0]},
                {"img37", "box", frame(40), boxOpen, rings[2]},
                {"img5", "round", frame(22), roundOpen, diamond},
                {"img27", "door2", frame(26), door2Open, {}}},
               Locking::early);

    // Lifted, tipped or opened by a tap, at once.
    addClickProps(level,
                  {{"img6", "stone", frame(2), stoneLifted, {}},
                   {"img16", "pot1", frame(2), pot1Open, jarAmulet},
                   {"img26", "pot2", frame(2), pot2Open, doorKey}},
                  Locking::none);

    // Doors that the full sockets unbar.
    level.add(Prop{.scene = "img11", .name = "lock1", .stop = frame(2), .locking = Locking::none, .openWhen = sealComplete});

    // The two fire bowls: the first flares under the lock, the second leaves the chamber free.
    level.add(Prop{.scene = "img39",
                   .name = "anim1",
                   .stop = frame(26),
                   .locking = Locking::early,
                   .openWhen = fireLit1,
                   .cues = {{frame(26), {show("fire1")}, true}}});
    level.add(Prop{.scene = "img40",
                   .name = "anim2",
                   .stop = frame(26),
                   .locking = Locking::none,
                   .openWhen = fireLit2,
                   .cues = {{frame(26), {show("fire2")}, true}}});

    // The knife lock's counts, glowing in once while the lock is still shut.
    for (const char* count : {"six", "four"}) {
        level.add(Prop{.scene = "img20", .name = count, .stop = frame(10), .locking = Locking::none});
    }

    // The king's mask opens its eyes on the diamond; the light that follows ends the level in silence.
    level.add(ExitAnimation{.scene = "img2", .stop = frame(35), .ending = {stopSounds(), escape()}});
}

}  // namespace mg
