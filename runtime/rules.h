// The rows from which a level is written. They hold no coordinates: they meet the drawings by name.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "runtime/effects.h"
#include "runtime/mechanism.h"

namespace mg {

// Scenes

struct Hotspot {
    std::string name;
    std::string to;
    /// A conditional hotspot leads `beyond`, not `to`, once `openWhen` holds.
    Condition openWhen;
    std::string beyond;
    Condition goneWhen;  ///< tested when its scene is shown
    std::optional<Flag> sets;
    bool clicks = false;  ///< plays the click sound
};
/// For each N, the hotspot `clickN` that leads to "imgN"; then any others.
std::vector<Hotspot> clicks(const std::vector<int>& numbers, const std::vector<Hotspot>& others = {});

/// Its small copies of close-ups need no rules: each follows the restores of its close-up.
struct Room {
    std::string scene;
    Flag flag;
    std::string left, right, up, down;  ///< where each arrow leads; it is hidden if nowhere
    std::vector<Hotspot> hotspots;
    Items offers;
    Effects restores;  ///< see CloseUp
    Effects begins;
};

/// Only a close-up that has something to say beyond its props, drops and puzzles needs one.
struct CloseUp {
    std::string scene;
    Items offers;  ///< what lies there loose
    std::optional<Flag> visit;
    std::vector<Hotspot> hotspots;
    /// Run after the props are restored, and on the room's copy too. They only show, reveal, hide and offer.
    Effects restores;
    Effects begins;     ///< run last, and never on a copy
    bool film = false;  ///< has no close button
};

/// An item alone in close-up N, whose hotspot `clickN` goes when it is taken.
struct LooseItem {
    std::string room;
    int closeUp;
    Item item;
};

// Props

enum class Locking {
    standard,  ///< the board takes no touches from the first frame played until the prop rests
    early,     ///< as standard, but input returns one frame before the stop frame
    held,      ///< takes the lock and leaves it to the next prop, or the next scene, to end it
    holder,    ///< locks only the object that holds it, until it rests; the board keeps taking touches
    none,
};

/// Runs when a prop enters the frame, after it has stopped and given input back there.
struct Cue {
    Frame frame;
    Effects effects;
    bool alsoRestored = false;
};

struct Restore {
    Condition when;
    Frame frame;
};

struct Prop {
    std::string scene, name;
    Frame stop;
    std::vector<Frame> rests;  ///< where it stops on the way, between stages
    Locking locking = Locking::standard;
    Condition openWhen;           ///< restored at its stop frame; never, if empty
    std::vector<Restore> stages;  ///< restored part of the way; the last that holds wins
    std::optional<Flag> tapSets;  ///< a click prop: a tap plays it once and sets this, which also restores it
    Items offers;                 ///< at its stop frame
    std::optional<Hotspot> inner;  ///< a gate's own hotspot, armed at its stop frame
    std::vector<Cue> cues;
    bool film = false;  ///< a small scene of its own: the arrows and the close button go while it plays
};

/// The prop whose last frame ends the level.
struct ExitAnimation {
    std::string scene, name = "eanim";
    Frame stop;
    Effects ending = {escape(), stopSounds()};
};

/// A level that opens on a film: it plays under the input lock as soon as its scene is shown, and its last
/// frame shows the first room. Nothing leads back to it, so it plays once a start.
struct Intro {
    std::string scene = "img1", name = "intro";
    Frame stop;
    std::string then;
};

/// Any other control. It takes taps while `needs` holds.
struct Tap {
    std::string scene, object;
    Condition needs;
    Effects effects;
};

// Items and drops

/// Only an item that departs from the custom needs one: item N is `itmN` in the world, fills the Nth place of
/// the inventory and sets `itmtakenN` (one less where the inventory's items are named `objN`).
struct WorldItem {
    Item item;
    std::string name;
    std::optional<Item> fills;
    std::optional<Flag> taken;
    Effects onTaken;  ///< after its flag is set; an exchange spends another item here
};

struct Readable {
    Items item;
    std::string scene;
};

struct Counter {
    std::string name, text;
    Items items;
    bool onlyGrows = false;
};

/// Of a scene's rules the first that fits fires: effects, flag, spending the item, `then`.
struct DropRule {
    std::string scene;
    Items item;  ///< any one of them
    std::string target;
    Condition needs;
    Effects effects;
    std::optional<Flag> sets;  ///< once it is set the rule is done with, unless the item is kept
    Condition spentWhen;       ///< a multi-use item stays until this holds
    bool kept = false;
    Effects then;
};

/// Any one of `items` fills any one of the targets, each target once; the item is spent. The pool keeps no
/// state beyond the targets' flags, which whatever it opens reads.
struct ItemPool {
    struct Target {
        std::string scene, target;
        Flag flag;
        Condition needs;
        Effects fill;  ///< the target plays, if this is empty
    };
    Items items;
    std::vector<Target> targets;
};

/// The commonest drop: the item opens its target, which plays (or `prop` does, if another part moves), and
/// the flag is set.
struct Opening {
    Items item;
    std::string scene, target;
    Flag sets;
    Condition spentWhen;  ///< a multi-use item stays until this holds
    std::string prop;
    bool shows = false;  ///< shows the prop at its second frame instead of playing it
};

struct Socket {
    Items item;
    Flag flag;
    std::string part;
    Effects effects;  ///< anything more that the drop does
};

/// Takes its items in any order, and restores the parts that are in.
struct SocketTarget {
    enum class Fill { reveal, secondFrame };

    std::string scene, target;
    std::vector<Socket> sockets;
    Fill fill = Fill::reveal;
    Condition needs;
    Effects completed;
};
/// Sockets that take the items in order, with the flags from `firstFlag` on and the parts from `prefix`1 on.
std::vector<Socket> sockets(const Items& items, Flag firstFlag, std::string_view prefix);

/// One target of a returning tool: it holds the tool from the drop until its run hands the tool back.
struct ToolTarget {
    std::string scene, name;
    Flag holds, triggered;
    Items offers;  ///< at the stop frame
};

/// A tool that its targets take one at a time. A target shows `armed` when it takes the tool; a tap on its
/// child `trigger` runs it on from there, under the input lock; at `returns` the tool is back in the bar,
/// unless every target has had it; at `stop` the target rests and offers its items.
struct ReturningTool {
    Item tool;
    std::vector<ToolTarget> targets;
    std::string trigger;
    /// If any, an armed target runs on the drop of one of these instead of a tap, and sets `triggered`; each
    /// is spent, and each target takes one.
    Items runBy;
    /// If given, set by the tap or drop that starts the last target's run, before any run hands the tool back.
    std::optional<Flag> allRun;
    Frame armed = frame(2), returns, stop;
};

// Puzzles

struct Puzzle {
    std::string scene;
    /// What solving plays, if anything. Unless the level has added that prop already, it is a standard one
    /// that stops at `stop`, offers `offers` and is restored from `sets`.
    std::string prop;
    std::shared_ptr<const Mechanism> mechanism;
    Condition needs;
    std::optional<Flag> sets;
    Items offers;
    Items consumes;
    Frame stop = frame(15);
    Locking locking = Locking::standard;
    Effects opening;                 ///< anything more that solving does, before the prop plays
    std::vector<std::string> clues;  ///< the other scenes from which the answer is read
};

// The level

/// All that the rows say of one scene.
struct SceneRules {
    std::optional<Flag> roomFlag;
    std::map<std::string, std::string> arrows;  ///< button to scene
    bool film = false;
    std::optional<Flag> visit;
    std::vector<Hotspot> hotspots;
    Items offers;
    Effects restores, begins;
    std::vector<Prop> props;
    std::vector<Tap> taps;
    std::vector<DropRule> drops;
    std::vector<Puzzle> puzzles;
};

struct Rules {
    std::string startView = "img1";
    std::string itemPrefix = "side";
    bool ambience = false;  ///< has a background loop, with mute and pause
    bool arrowsClick = false, closeClicks = false;

    std::map<std::string, SceneRules> scenes;  ///< every scene that anything leads to
    std::map<Item, std::string> readables;
    std::vector<Counter> counters;

    void add(const Room& room);
    void add(const CloseUp& closeUp);
    void add(const LooseItem& loose);
    void add(Prop prop);
    void add(const ExitAnimation& exit);
    void add(const Intro& intro);
    void add(const Tap& tap);
    void add(const WorldItem& item);
    void add(const Readable& readable);
    void add(const Counter& counter);
    void add(DropRule rule);
    void add(const Opening& opening);
    void add(const ItemPool& pool);
    void add(const SocketTarget& target);
    void add(const ReturningTool& tool);
    void add(const Puzzle& puzzle);

    /// With every field filled in.
    WorldItem worldItem(Item item) const;
    std::string inventoryName(Item item) const { return numbered(itemPrefix, item.number); }
    Codes codes() const;

private:
    void mention(const Hotspot& hotspot);

    std::map<Item, WorldItem> unusual_;
};

}  // namespace mg
