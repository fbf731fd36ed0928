#include "names.h"
#include "runtime/openers.h"

namespace mg {

void addProps(Rules& level) {
    // The gates inland: each opens on its key and then leads on through its doorway.
    level.add(Prop{.scene = "img1",
                   .name = "gate1",
                   .stop = frame(20),
                   .openWhen = gate1Open,
                   .inner = Hotspot{.name = "click2", .to = "img2"}});
    level.add(Prop{.scene = "img2",
                   .name = "gate2",
                   .stop = frame(20),
                   .openWhen = gate2Open,
                   .inner = Hotspot{.name = "click3", .to = "img3"}});
    // The sea gate swings out over the water, and the level is over.
    level.add(ExitAnimation{.scene = "img3", .name = "gate3", .stop = frame(60)});

    // What opens once something is used on it, and then gives what it held.
    addOpeners(level, {{"img8", "door5", frame(15), shellsIn, tally},
                       {"img34", "door16", frame(15), shardsIn, beads[0]},
                       {"img39", "door19", frame(15), beadsIn, chart},
                       {"img5", "door2", frame(25), shutterOpen(1), shells[0]},
                       {"img6", "door3", frame(25), shutterOpen(2), shells[1]},
                       {"img7", "door4", frame(25), shutterOpen(3), shells[2]},
                       {"img15", "st1", frame(40), postStruck(1), {}},
                       {"img16", "st2", frame(40), postStruck(2), {}},
                       {"img17", "st3", frame(40), postStruck(3), {}},
                       {"img18", "st4", frame(40), postStruck(4), {}},
                       {"img31", "sn1", frame(20), potDug(1), shards[0]},
                       {"img32", "sn2", frame(20), potDug(2), shards[1]},
                       {"img33", "sn3", frame(20), potDug(3), shards[2]},
                       {"img11", "door7", frame(35), chestOpen, knife},
                       {"img22", "door12", frame(15), hatchOpen, mordant},
                       {"img42", "cloth", frame(17), clothCut, sponge},
                       {"img14", "board", frame(28), boardWiped, {}}});

    // The key in the tin drops loose at once, and nothing waits for it.
    level.add(Prop{.scene = "img44",
                   .name = "key",
                   .stop = frame(2),
                   .locking = Locking::none,
                   .openWhen = keyFreed,
                   .offers = gate2Key});

    // The dye cans: the mordant fills each under the lock; its dyestuff colours it at once.
    for (int n = 1; n <= 3; ++n) {
        level.add(Prop{.scene = numbered("img", 24 + n),
                       .name = numbered("can", n),
                       .stop = frame(11),
                       .rests = {frame(10)},
                       .openWhen = canDyed[n - 1],
                       .stages = {{canFilled(n), frame(10)}}});
    }

    // Things that a tap opens: the tally, the reed mat and the chart.
    level.add(Prop{.scene = "img9", .name = "paper", .stop = frame(2), .locking = Locking::none, .tapSets = tallyRead});
    level.add(Prop{.scene = "img30", .name = "mat", .stop = frame(10), .tapSets = matLifted, .offers = trowel});
    level.add(
        Prop{.scene = "img40", .name = "paper2", .stop = frame(2), .locking = Locking::none, .tapSets = chartRead});
}

}  // namespace mg
