/*
 * Judges the board as it stands at the moment of the call, so it has to be called again for each
 * state that matters. checkFairPlay measures the tap areas of the armed nodes on show: each must
 * be large enough, and clear of the reserved zones, of other controls and of covers in front,
 * unless the overlap is nested or declared. checkSlots looks at the bar instead, where held items
 * may share a slot only if they look alike and their number is shown.
 */
#include "fair_play.h"

namespace mg {
namespace {

using namespace autoplay;

constexpr Rect shellButtons{0, 0, 200, 50};
/// Boxes come from pixels, so neighbours that only meet may seem to share a sliver.
constexpr float tolerance = 1;

struct Zone {
    std::string name;
    Rect box;
};

std::string describe(const Rect& box) {
    const auto whole = [](float value) { return std::to_string(std::lround(value)); };
    return "[x " + whole(box.x) + ".." + whole(box.right()) + ", y " + whole(box.y) + ".." +
           whole(box.bottom()) + ']';
}

bool clash(const Rect& a, const Rect& b) {
    const Rect shared = a.intersection(b);
    // The overlap has to exceed the tolerance both ways: a shared strip of 1 by 40 is no clash,
    // one of 2 by 40 is.
    return shared.w > tolerance && shared.h > tolerance;
}

/// Whether `over`, or something that holds it, names `under`, or something that holds that.
bool declaredOver(const Node& over, const Node& under) {
    for (const Node* a = &over; a; a = a->parent()) {
        // The spaces at both ends make only whole names match, so covering "door2" does not
        // declare "door".
        const std::string names = ' ' + a->art().covers + ' ';
        for (const Node* b = &under; b; b = b->parent()) {
            if (!b->name().empty() && names.find(' ' + b->name() + ' ') != std::string::npos) return true;
        }
    }
    return false;
}

bool mayOverlap(const Node& a, const Node& b) {
    return a.holds(b) || b.holds(a) || declaredOver(a, b) || declaredOver(b, a);
}

std::vector<Zone> reservedZones(const Player& player) {
    std::vector<Zone> zones{{"the shell's buttons", shellButtons},
                            {"the bar", player.controls()["bar"].bounds()}};
    for (const char* name : {"leftbtn", "rightbtn", "upbtn", "downbtn", "closebtn", "mute", "pausebtn"}) {
        const Node* button = player.controls().find(name);
        // Not every board draws each of these, and a hidden button reserves nothing.
        if (button && button->shown()) zones.push_back({name, button->tapArea()});
    }
    return zones;
}

}  // namespace

void checkFairPlay(const Player& player, Faults& faults) {
    const Board& board = player.board();
    const std::string& scene = board.sceneName();
    std::vector<const Node*> controls, covers;
    forEachIn(board.sceneNode(), [&](const Node& node) {
        if (node.shown() && (node.armed() || node.art().cover))
            (node.armed() ? controls : covers).push_back(&node);
    });

    const std::vector<Zone> reserved = reservedZones(player);
    for (auto next = controls.begin(); next != controls.end();) {
        // Advancing here leaves next at the controls after this one, so each pair is compared once
        // and none with itself.
        const Node& control = **next++;
        const Rect area = control.tapArea(), onStage = area.intersection(stageRect);
        const auto keepClearOf = [&](const Zone& zone) {
            if (!clash(area, zone.box)) return;
            faults.add(scene, control.name() + " overlaps " + zone.name,
                       describe(area) + ' ' + describe(zone.box));
        };
        // Measures only what lies on the stage: a control 60 wide with 30 of it outside counts as
        // 30. The smaller side decides, and half the tolerance is allowed, so 43.5 passes.
        if (std::min(onStage.w, onStage.h) < fingertip - tolerance / 2) {
            faults.add(scene, control.name() + " has less than 44 x 44 on the stage", describe(area));
        }
        std::ranges::for_each(reserved, keepClearOf);
        std::for_each(next, controls.end(), [&](const Node* other) {
            if (!mayOverlap(control, *other)) keepClearOf({other->name(), other->tapArea()});
        });
        for (const Node* cover : covers) {
            // A cover matters only if it would take the tap in the middle of the shared area; one
            // behind the control takes nothing from it.
            const bool inFront =
                control.stage().hitTest(area.intersection(cover->tapArea()).centre()) == cover;
            if (inFront && !mayOverlap(control, *cover)) {
                keepClearOf({"the undeclared cover " + cover->name(), cover->tapArea()});
            }
        }
    }

    // A tap on an item in the bar is a drop as well, and would use the item on such a target.
    for (const DropRule& drop : board.rules().scenes.at(scene).drops) {
        const Rect box = board.sceneNode()[drop.target].bounds();
        if (clash(box, player.controls()["bar"].bounds())) {
            faults.add(scene, "the drop target " + drop.target + " reaches the bar", describe(box));
        }
    }
}

/// Whether a counter of the rules holds both items and shows its number on the bar, or else one of the bar's
/// pile badges stands on their slot with the number of items held there.
bool pileIsCounted(const Player& player, Item first, Item second) {
    // Expects two held items on the same slot, as checkSlots passes them.
    Board& board = player.board();
    const Inventory& inventory = board.inventory();
    if (std::ranges::any_of(board.rules().counters, [&](const Counter& counter) {
            return counter.items.contains(first) && counter.items.contains(second) &&
                   board.node()[counter.text].visible();
        }))
        return true;
    const Point home = inventory.node(first).art().at;
    // Counts all that is held on the slot, not just the two. With three items there, a badge that
    // says 2 does not count them.
    const auto onSlot = std::ranges::count_if(
        inventory.held(), [&](Item item) { return inventory.node(item).art().at == home; });
    // Ends at the first number that is not drawn, so the badges have to be numbered from 1 without
    // a gap.
    for (int badge = 1; const Node* shown = board.node().find("pile" + std::to_string(badge)); ++badge) {
        if (shown->visible() && shown->position() == home && shown->find("count")->number() == onSlot)
            return true;
    }
    return false;
}

void checkSlots(const Player& player, Faults& faults) {
    const Inventory& inventory = player.board().inventory();
    const Items held = inventory.held();
    for (const Item first : held) {
        for (const Item second : held) {
            const Node &a = inventory.node(first), &b = inventory.node(second);
            // Takes each pair once, and never an item with itself. Three items on one slot make
            // three pairs.
            if (first >= second || a.art().at != b.art().at) continue;
            if (a.art().label != b.art().label) {
                faults.add("board", a.name() + " (" + a.art().label + ") and " + b.name() + " (" + b.art().label +
                                        ") are held together on one slot");
            } else if (!pileIsCounted(player, first, second)) {
                faults.add("board", a.name() + " and " + b.name() + " (" + a.art().label +
                                        ") lie piled on one slot with no count shown");
            }
        }
    }
}

}  // namespace mg
