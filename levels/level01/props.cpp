/*
 * Describes the animated things in the first level: the frame each stops on, the flag or condition
 * that opens it, and what it then offers. The flags come from the drop rules and sockets in
 * items.cpp, or from a tap through tapSets. Cues fire on a given frame; the winch, the vanes and
 * the masks use them to show separate props, and those carry the restored state.
 */
#include "names.h"

namespace mg {
namespace {

/// The winch hauls up four lobster pots, one after another. Only the pots are restored.
void addWinch(Rules& level) {
    Prop winch{.scene = "img16", .name = "anim1", .stop = frame(43)};
    // pot pairs each frame with a prop and an iron: frame 9 shows aani1, which holds irons[0], and
    // frame 43 shows aani4, which holds irons[3]. It steps on in its last use, after the name is
    // built.
    for (int pot = 1; const int raisedAt : {9, 20, 32, 43}) {
        const std::string name = numbered("aani", pot);
        level.add(Prop{.scene = "img16",
                       .name = name,
                       .stop = frame(2),
                       .openWhen = netsHauled,
                       .offers = irons[pot++ - 1]});
        winch.cues.push_back({frame(raisedAt), {show(name)}});
    }
    // The winch is added after the loop because its cues must be complete by then.
    level.add(winch);
}

/// The crank swings the four irons round, one after another. Only the irons are restored.
void addVanes(Rules& level) {
    Prop vanes{.scene = "img17", .name = "anim2", .stop = frame(24)};
    // Frame 5 shows iron1, and frame 24, where the vanes stop, shows iron4. These props offer
    // nothing, since the player brought the irons here.
    for (int iron = 1; const int turnedAt : {5, 11, 17, 24}) {
        const std::string name = numbered("iron", iron++);
        level.add(Prop{.scene = "img17", .name = name, .stop = frame(2), .openWhen = ironsTurned});
        vanes.cues.push_back({frame(turnedAt), {show(name)}});
    }
    level.add(vanes);
}

// Both props of a mask open on the same flag; the face appears on the fire's tenth frame, which is
// also its last.
void addMasks(Rules& level) {
    for (int mask = 1; mask <= 3; ++mask) {
        const std::string scene = numbered("img", 22 + mask), face = numbered("face", mask);
        level.add(Prop{.scene = scene, .name = face, .stop = frame(2), .openWhen = maskLit(mask)});
        level.add(Prop{.scene = scene,
                       .name = numbered("fire", mask),
                       .stop = frame(10),
                       .openWhen = maskLit(mask),
                       .cues = {{frame(10), {show(face)}}}});
    }
}

}  // namespace

void addProps(Rules& level) {
    level.add(Prop{.scene = "img7",
                   .name = "wood",
                   .stop = frame(28),
                   .locking = Locking::early,
                   .openWhen = planksSplit});
    level.add(Prop{
        .scene = "img9", .name = "door2", .stop = frame(25), .openWhen = hatchOpen, .offers = keepersLog});
    level.add(
        Prop{.scene = "img19", .name = "chadi", .stop = frame(15), .tapSets = weedParted, .offers = ruby});
    level.add(
        Prop{.scene = "img20", .name = "skull", .stop = frame(10), .openWhen = skullOpen, .offers = boneKey});
    level.add(Prop{
        .scene = "img21", .name = "door7", .stop = frame(20), .openWhen = lockerOpen, .offers = starfish});
    level.add(Prop{.scene = "img27", .name = "ung", .stop = frame(2), .tapSets = sackMoved, .offers = knife});
    level.add(Prop{
        .scene = "img28", .name = "sem1", .stop = frame(15), .openWhen = clamOpen(1), .offers = pearls[0]});
    level.add(Prop{
        .scene = "img29", .name = "sem2", .stop = frame(15), .openWhen = clamOpen(2), .offers = pearls[1]});
    // No flag of its own records this door: the two pearl flags together mean that it is open.
    level.add(Prop{.scene = "img30",
                   .name = "door9",
                   .stop = frame(15),
                   .openWhen = bothPearlsIn,
                   .offers = {song, mallet}});
    level.add(Prop{.scene = "img33", .name = "drums", .stop = frame(150)});
    addWinch(level);
    addVanes(level);
    addMasks(level);

    // The three papers share a name but not a scene. Their taps set logRead, songRead and
    // chartRead, which the puzzles in img11, img34 and img46 need.
    level.add(Prop{.scene = "img10", .name = "paper", .stop = frame(2), .tapSets = logRead});
    level.add(Prop{.scene = "img31", .name = "paper", .stop = frame(2), .tapSets = songRead});
    level.add(Prop{.scene = "img37", .name = "paper", .stop = frame(2), .tapSets = chartRead});

    // The last frame leads back to img1, where the room plays eanim if gateOpen is set.
    level.add(
        Prop{.scene = "img48", .name = "edoor", .stop = frame(55), .cues = {{frame(55), {goTo("img1")}}}});
    level.add(ExitAnimation{.scene = "img1", .stop = frame(65)});
}

}  // namespace mg
