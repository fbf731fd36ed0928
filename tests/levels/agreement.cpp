/*
 * Compares the rules with the drawings in both directions and records a fault where they differ.
 * checkAgreement goes through the scenes of the rules, then through the drawn ones. For a scene,
 * SceneCheck builds its art on a stage of its own, looks up what the rules name and remembers each
 * node it found; what is drawn but was never looked up is then a stray. The board has its own
 * check, which also compares the items the rules can give with those drawn in the bar.
 */
#include "agreement.h"

#include <set>

#include "autoplay/player.h"
#include "autoplay/reading.h"

namespace mg {
namespace {

using namespace autoplay;
using std::to_string;

/// One drawn scene, held against what the rules ask of it.
class SceneCheck {
public:
    // node_ lives in stage_, which therefore has to be declared before it.
    SceneCheck(const Rules& rules, const Art& art, std::string name, Faults& faults)
        : rules_(rules), name_(std::move(name)), node_(stage_.root().add(art)), faults_(faults) {}

    // The order matters twice. Effects come before props, because a prop is measured against the
    // highest frame used so far; a frame that only a puzzle uses comes too late to count there.
    // Strays come last, when named_ holds all that the rules mention.
    void check(const SceneRules& scene) {
        for (const auto& [button, to] : scene.arrows) leadsTo(to);
        for (const Hotspot& hotspot : scene.hotspots) need(hotspot.name, "hotspot");
        for (const Tap& tap : scene.taps) need(tap.object, "control");
        for (const Item item : offeredIn(scene)) need(rules_.worldItem(item).name, "pickup");
        for (const DropRule& drop : scene.drops) need(drop.target, "drop target");
        forEachEffect(rules_, scene, [this](const Effect& effect) { check(effect); });
        for (const Prop& prop : scene.props) check(prop);
        for (const Puzzle& puzzle : scene.puzzles) check(puzzle);
        findStrays(node_);
    }

    // Returns null after reporting a missing object, so callers that go on to use the node must
    // test it. The null that then enters named_ does no harm, since findStrays looks up only real
    // nodes.
    Node* need(const std::string& object, const std::string& role) {
        Node* node = node_.find(object);
        if (!node) fault("the " + role + ' ' + object + " is not drawn");
        named_.insert(node);
        return node;
    }

    void fault(const std::string& text) { faults_.add(name_, text); }
    const Node& node() const { return node_; }

private:
    void leadsTo(const std::string& scene) {
        if (!rules_.scenes.contains(scene))
            fault("it refers to " + scene + ", of which the rules say nothing");
    }

    void needFrame(const std::string& object, const std::string& role, int number) {
        const Node* node = need(object, role);
        if (!node) return;
        // Noted even when the number turns out to be out of range. Frames count from 1, so a
        // drawing of 5 frames accepts 1 to 5 and faults 0 and 6.
        lastUsed_[node] = std::max(lastUsed_[node], number);
        if (number < 1 || number > node->frames()) {
            fault(object + " has " + to_string(node->frames()) + " frames, but the rules use frame " +
                  to_string(number));
        }
    }

    void check(const Effect& effect) {
        const auto& what = effect.what;
        if (const auto* play = std::get_if<effect::Play>(&what))
            needFrame(play->object, "object", play->from.number);
        if (const auto* show = std::get_if<effect::Show>(&what))
            needFrame(show->object, "object", show->frame.number);
        if (const auto* change = std::get_if<effect::SetVisible>(&what)) need(change->object, "object");
        // Asks only that the rules know the scene; whether it is drawn is tested in
        // checkAgreement.
        if (const auto* go = std::get_if<effect::GoTo>(&what)) leadsTo(go->scene);
    }

    void check(const Prop& prop) {
        const Node* node = need(prop.name, "object");
        // Without this return, each frame below would report the same missing object again.
        if (!node) return;
        needFrame(prop.name, "object", prop.stop.number);
        for (const Frame rest : prop.rests) needFrame(prop.name, "object", rest.number);
        for (const Restore& stage : prop.stages) needFrame(prop.name, "object", stage.frame.number);
        for (const Cue& cue : prop.cues) needFrame(prop.name, "object", cue.frame.number);
        // Finds frames drawn beyond the last one used. With 12 frames, a stop at 8 and a cue at 10
        // this is a fault, while a cue at 12 would settle it. The effects of the scene have
        // already been counted in.
        if (node->frames() > lastUsed_[node]) {
            fault(prop.name + " has " + to_string(node->frames()) + " frames, but stops at frame " +
                  to_string(prop.stop.number));
        }
        if (prop.inner) need(prop.name + '.' + prop.inner->name, "inner hotspot");
    }

    void check(const Puzzle& puzzle) {
        for (const std::string& clue : puzzle.clues) leadsTo(clue);
        const auto controls = puzzle.mechanism->controls();
        for (const std::string& control : controls) need(control, "control");
        const auto pictures = puzzle.mechanism->pictures();
        // Both states have to be drawable. Each frame belongs to the picture at the same index, so
        // a mechanism must give at least as many pictures as frames.
        for (const bool solved : {false, true}) {
            const auto frames = puzzle.mechanism->frames(solved);
            for (std::size_t i = 0; i < frames.size(); ++i) needFrame(pictures[i], "control", frames[i]);
        }
        // The maximum needs at least one solved frame, so a dial lock may not have an empty list.
        if (isDialLock(puzzle)) checkDials(controls, std::ranges::max(puzzle.mechanism->frames(true)));
    }

    /// A dial that stood at its end would give its answer away, unless it is a mere switch.
    void checkDials(const std::vector<std::string>& dials, int highestTarget) {
        const Node* first = node_.find(dials.front());
        if (!first) return;
        const std::string states = first->name() + " has " + to_string(first->frames()) + " states";
        // With a highest target of 9, a dial of 9 frames is a fault and one of 10 is not. A dial
        // of 3 frames whose highest target is 3 passes as a switch.
        if (first->frames() == highestTarget && highestTarget > 3) {
            fault(states + ", no more than the highest target of its lock");
        }
        // The first dial is the measure for the others. A missing one is skipped, as its absence
        // was reported when the controls were looked up.
        for (const std::string& name : dials) {
            const Node* dial = node_.find(name);
            if (dial && dial->frames() != first->frames()) {
                fault(std::string(states).append(" but ").append(name).append(" has ").append(
                    to_string(dial->frames())));
            }
        }
    }

    void findStrays(const Node& node) {
        for (const auto& child : node.children()) {
            // Skips the whole copy, not just its top node: its parts are those of a close-up,
            // which is checked as a scene of its own.
            if (child->art().copy) continue;
            const bool hotspot = child->name().starts_with("click");
            // Compares nodes, not names. Of two drawn under one name, need finds a single one, so
            // the other is reported. A nameless node is no stray, but its children are still
            // searched.
            if ((hotspot || isWorldItem(*child)) && !child->name().empty() && !named_.contains(child.get())) {
                fault((hotspot ? "the hotspot " : "the pickup ") + child->name() +
                      " is drawn, but the rules lack it here (or it is drawn twice)");
            }
            findStrays(*child);
        }
    }

    const Rules& rules_;
    std::string name_;
    Stage stage_;
    Node& node_;
    Faults& faults_;
    std::set<const Node*> named_;
    std::map<const Node*, int> lastUsed_;
};

// Gathers over all scenes which items can be had, and demands a picture in the bar for each item
// that the rules give, take or let the player read. Only then can the bar be searched for pictures
// that nothing gives, since an item may come from any scene.
void checkItems(const Rules& rules, SceneCheck& board) {
    std::set<std::string> obtainable;
    // A place in the bar whose own world item fills another (counted items on one pile) stays set up, empty.
    std::set<std::string> setAside;
    const auto needAll = [&](const Items& items) {
        for (const Item item : items) board.need("inventory." + rules.inventoryName(item), "item");
    };
    const auto obtain = [&](Item item) {
        needAll(item);
        obtainable.insert(rules.inventoryName(item));
    };
    for (const auto& [name, scene] : rules.scenes) {
        for (const Item item : offeredIn(scene)) {
            const Item fills = rules.worldItem(item).fills.value();
            obtain(fills);
            // If item B fills the place of A, then A becomes obtainable and B is set aside, so a
            // place drawn for B is no fault.
            if (fills != item) setAside.insert(rules.inventoryName(item));
        }
        // Using an item does not make it obtainable. One that is used but never given passes here,
        // if drawn, and is reported by the search of the bar below.
        for (const DropRule& drop : scene.drops) needAll(drop.item);
        for (const Puzzle& puzzle : scene.puzzles) needAll(puzzle.consumes);
        forEachEffect(rules, scene, [&](const Effect& effect) {
            const auto* change = std::get_if<effect::SetHeld>(&effect.what);
            if (change) needAll(change->items);
            // Taking an item away also needs its picture, but only giving it counts as a source.
            if (change && change->held) std::ranges::for_each(change->items, obtain);
        });
    }
    for (const auto& [item, scene] : rules.readables) needAll(item);
    for (const Counter& counter : rules.counters) board.need(counter.text + ".count", "counter");
    if (const Node* inventory = board.need("inventory", "group")) {
        for (const auto& item : inventory->children()) {
            if (!obtainable.contains(item->name()) && !setAside.contains(item->name()))
                board.fault(item->name() + " is drawn, but no rule gives it");
        }
    }
}

void checkBoard(const Rules& rules, const Pack& pack, Faults& faults) {
    SceneCheck board(rules, pack.scene("board"), "board", faults);
    for (const char* name : {"leftbtn", "rightbtn", "upbtn", "downbtn", "closebtn", "bar"}) {
        board.need(name, "control");
    }
    // These three have to be present with ambience and absent without it.
    for (const std::string name : {"mute", "pausebtn", "pausemc"}) {
        if (rules.ambience) board.need(name, "control");
        if (!rules.ambience && board.node().find(name))
            board.fault(name + " is drawn, but there is no ambience");
    }
    // A fault either way: ambience without the sound, or the sound without ambience.
    if (rules.ambience != pack.sounds.contains("bg")) {
        board.fault(rules.ambience ? "the ambience lacks its sound bg" : "the sound bg is never played");
    }
    checkItems(rules, board);
}

}  // namespace

void checkAgreement(const Rules& rules, const Pack& pack, Faults& faults) {
    const auto drawn = [&](const std::string& name) {
        // Guards the calls of pack.scene below, so that a missing drawing ends in a fault and its
        // scene is skipped.
        if (!pack.scenes.contains(name)) faults.add(name, "the scene is not drawn");
        return pack.scenes.contains(name);
    };
    if (drawn("start")) SceneCheck(rules, pack.scene("start"), "start", faults).need("startbtn", "control");
    if (drawn("board")) checkBoard(rules, pack, faults);
    for (const auto& [name, scene] : rules.scenes) {
        if (drawn(name)) SceneCheck(rules, pack.scene(name), name, faults).check(scene);
    }
    for (const auto& [name, art] : pack.scenes) {
        // Only names that begin with img are held to be scenes of the rules; start and board, for
        // instance, need no entry there.
        if (name.starts_with("img") && !rules.scenes.contains(name)) {
            faults.add(name, "the scene is drawn, but the rules lack it");
        }
    }
}

}  // namespace mg
