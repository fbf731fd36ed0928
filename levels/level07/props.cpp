#include "names.h"
#include "runtime/openers.h"

namespace mg {
namespace {

/// Eight drilling rigs, one design: each takes the drill, bores when its lever is pulled, hands the drill
/// back on the way up and brings up a bead of amber.
void addRigs(Rules& level) {
    ReturningTool rigs{.tool = drill, .trigger = "triger", .returns = frame(13), .stop = frame(28)};
    for (int rig = 1; rig <= 8; ++rig) {
        rigs.targets.push_back({.scene = numbered("img", 22 + rig),
                                .name = numbered("mach", rig),
                                .holds = drillIn(rig),
                                .triggered = rigRun(rig),
                                .offers = amber[rig - 1]});
    }
    level.add(rigs);

    // The drawing of the drill fills part by part, and offers the drill once every part is on it.
    level.add(Prop{.scene = "img22",
                   .name = "mach",
                   .stop = frame(6),
                   .rests = {frame(5)},
                   .locking = Locking::none,
                   .openWhen = drillBuilt,
                   .offers = drill});
}

void addOpeners(Rules& level) {
    addClickProps(level, {{"img7", "stone1", frame(15), stoneOpen(1), iceKnife},
                          {"img8", "stone2", frame(15), stoneOpen(2), drillParts[0]},
                          {"img11", "stone3", frame(15), stoneOpen(3), glassEye}});
    level.add(
        Prop{.scene = "img9", .name = "cloth", .stop = frame(33), .openWhen = tarpCut, .offers = rings[1]});
    level.add(Prop{.scene = "img16",
                   .name = "ice1",
                   .stop = frame(29),
                   .openWhen = iceMelted(1),
                   .offers = drillParts[3]});
    level.add(Prop{.scene = "img17",
                   .name = "ice2",
                   .stop = frame(29),
                   .openWhen = iceMelted(2),
                   .offers = drillParts[4]});
    level.add(Prop{.scene = "img33",
                   .name = "wood1",
                   .stop = frame(15),
                   .openWhen = crateOpen(1),
                   .offers = starPoints[0]});
    level.add(Prop{.scene = "img33",
                   .name = "wood2",
                   .stop = frame(17),
                   .openWhen = crateOpen(2),
                   .offers = starPoints[1]});
    level.add(Prop{.scene = "img33",
                   .name = "wood3",
                   .stop = frame(17),
                   .openWhen = crateOpen(3),
                   .offers = starPoints[2]});
    level.add(
        Prop{.scene = "img44", .name = "door8", .stop = frame(33), .openWhen = hatchOpen, .offers = gateKey});
    // The idol's eye, once set, lights what the lantern case wants.
    level.add(Prop{.scene = "img12", .name = "eye", .stop = frame(5), .openWhen = idolSees});
}

/// The skull opens its jaws on the way into the ice cave; it is never seen open again, since the dig face
/// then leads straight through.
void addSkull(Rules& level) {
    level.add(Prop{.scene = "img31",
                   .name = "skull",
                   .stop = frame(32),
                   .inner = Hotspot{.name = "click2", .to = "img2"}});
    level.add(Tap{.scene = "img31",
                  .object = "redbtm",
                  .effects = {when(allAmberIn, {play("skull"), set(skullOpen)})}});
}

/// The face in the ice at the dig face opens on its red stud, on a niche.
void addFace(Rules& level) {
    level.add(Prop{.scene = "img4",
                   .name = "facee",
                   .stop = frame(17),
                   .openWhen = faceOpen,
                   .inner = Hotspot{.name = "click18", .to = "img18", .goneWhen = itmtaken(12)}});
    level.add(Tap{.scene = "img4",
                  .object = "facee.redbtn",
                  .needs = !faceOpen,
                  .effects = {set(faceOpen), play("facee")}});
}

/// The ring door: the first wheel turns the bolt when it stops; the other two only turn.
void addRingDoor(Rules& level) {
    level.add(Prop{.scene = "img43",
                   .name = "wh1",
                   .stop = frame(24),
                   .openWhen = allRingsIn,
                   .cues = {{frame(24), {play("door7")}}}});
    for (const char* wheel : {"wh2", "wh3"}) {
        level.add(Prop{.scene = "img43",
                       .name = wheel,
                       .stop = frame(24),
                       .locking = Locking::none,
                       .openWhen = allRingsIn});
    }
    level.add(Prop{
        .scene = "img43", .name = "door7", .stop = frame(15), .openWhen = allRingsIn, .offers = hatchKey});
}

}  // namespace

void addProps(Rules& level) {
    addRigs(level);
    addOpeners(level);
    addSkull(level);
    addFace(level);
    addRingDoor(level);

    level.add(ExitAnimation{.scene = "img2", .stop = frame(60)});
}

}  // namespace mg
