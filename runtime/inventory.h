// The bar: which items are held, their dragging, and the counters on their piles.
#pragma once

#include <set>

#include "runtime/rules.h"

namespace mg {

class Inventory {
public:
    struct Listener {
        /// Called while the item still lies where it was let go.
        std::function<void(Item)> dropped;
        std::function<void(Item)> tapped;
    };

    Inventory(Node& board, const Rules& rules, Listener listener);
    Inventory(const Inventory&) = delete;

    Items held() const;
    bool holds(Item item) const { return node(item).visible(); }
    Node& node(Item item) const;
    int count(const std::string& counter) const { return counts_.at(counter); }
    /// The names of the world items picked up so far.
    const std::set<std::string>& taken() const { return taken_; }

    void receive(const WorldItem& found);
    void setHeld(Item item, bool held);

private:
    struct Slot {
        Node* node;
        Point home;
    };

    void mpress(Item item);
    void mless(Item item, bool dropped);
    void recount(Item item, int change);
    void showPiles();

    Node& board_;
    const Rules& rules_;
    Listener listener_;
    std::map<Item, Slot> slots_;
    std::map<std::string, int> counts_;
    std::set<std::string> taken_;
};

}  // namespace mg
