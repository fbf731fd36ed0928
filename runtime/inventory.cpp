/*
 * Runs the item bar, in which an item is held when its node is visible. Picking up, spending and
 * giving back change that visibility, then bring the counters and the pile badges up to date. A
 * press starts a drag, and its end is reported to the listener before the node goes back to its
 * slot.
 */
#include "runtime/inventory.h"

namespace mg {

Inventory::Inventory(Node& board, const Rules& rules, Listener listener)
    : board_(board), rules_(rules), listener_(std::move(listener)) {
    for (const auto& child : board["inventory"].children()) {
        // Every child must be named with the prefix and then a number, or stoi throws.
        const Item item{std::stoi(child->name().substr(rules.itemPrefix.size()))};
        slots_[item] = {child.get(), child->position()};
        child->on(Touch::press, [this, item] { mpress(item); });
        child->on(Touch::tap, [this, item] { listener_.tapped(item); });
    }
    for (const Counter& counter : rules.counters) counts_[counter.name] = 0;
}

Items Inventory::held() const {
    Items all;
    for (const auto& [item, slot] : slots_) {
        if (slot.node->visible()) all.push_back(item);
    }
    return all;
}

Node& Inventory::node(Item item) const {
    const auto slot = slots_.find(item);
    if (slot == slots_.end()) throw std::runtime_error("the bar has no " + rules_.inventoryName(item));
    return *slot->second.node;
}

void Inventory::receive(const WorldItem& found) {
    node(found.fills.value()).setVisible(true);
    node(found.fills.value()).raise();
    taken_.insert(found.name);
    // The slot shown is the one the find fills, while the count goes by the item found; the two
    // can differ.
    recount(found.item, +1);
    showPiles();
}

void Inventory::setHeld(Item item, bool held) {
    if (holds(item) == held) return;
    // The node changes first, because recount() and showPiles() read what is held from visibility.
    node(item).setVisible(held);
    recount(item, held ? +1 : -1);
    showPiles();
}

void Inventory::recount(Item item, int change) {
    for (const Counter& counter : rules_.counters) {
        if (!counter.items.contains(item)) continue;
        // With onlyGrows, three items found and one spent still count 3; otherwise the count drops
        // to 2.
        if (change > 0 || !counter.onlyGrows) counts_[counter.name] += change;
        Node& text = board_[counter.text];
        text["count"].setNumber(counts_[counter.name]);
        // Hidden first and shown again only if a member is still held, at the home of the last
        // such member.
        text.setVisible(false);
        for (const Item member : held()) {
            if (!counter.items.contains(member)) continue;
            text.setVisible(true);
            text.moveTo(slots_[member].home);
        }
    }
}

void Inventory::showPiles() {
    // Items on one slot that no counter of the rules numbers are still a pile, and show how many it holds on
    // one of the bar's own badges, "pile1" and on.
    std::map<std::pair<float, float>, int> piles;
    for (const Item item : held()) {
        const bool counted = std::ranges::any_of(
            rules_.counters, [item](const Counter& counter) { return counter.items.contains(item); });
        // Piles are keyed by home, not by present position, so an item being dragged still counts
        // in its slot.
        if (!counted) ++piles[{slots_[item].home.x, slots_[item].home.y}];
    }
    int badge = 1;
    for (const auto& [home, count] : piles) {
        if (count < 2) continue;
        Node* shown = board_.find("pile" + std::to_string(badge));
        if (!shown) throw std::runtime_error("the bar has too few badges for its piles");
        ++badge;
        shown->moveTo({home.first, home.second});
        (*shown)["count"].setNumber(count);
        shown->setVisible(true);
    }
    // Hides the badges left over from a larger number of piles. It stops at the first number
    // missing, so badges must be numbered without gaps.
    for (Node* spare; (spare = board_.find("pile" + std::to_string(badge))); ++badge) spare->setVisible(false);
}

void Inventory::mpress(Item item) {
    node(item).raise();
    board_.stage().drag(node(item), [this, item](bool dropped) { mless(item, dropped); });
}

void Inventory::mless(Item item, bool dropped) {
    if (dropped) listener_.dropped(item);
    // The node goes home whether or not it was dropped, so an item spent by the drop is in its
    // place if it is given back.
    node(item).moveTo(slots_[item].home);
}

}  // namespace mg
