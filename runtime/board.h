// The level board: all of a level's state, and the one scene that is shown from it.
#pragma once

#include <set>

#include "runtime/inventory.h"
#include "runtime/level_sounds.h"

namespace mg {

class LevelRoot;
class Scene;

class Board : public Behaviour {
public:
    Board(Node& node, LevelRoot& level, Audio& audio);

    LevelRoot& level() const { return level_; }
    const Rules& rules() const { return rules_; }
    Node& node() const { return node_; }
    Inventory& inventory() { return inventory_; }
    LevelSounds& sounds() { return sounds_; }

    bool isSet(Flag flag) const { return flags_.contains(flag); }
    bool holds(const Condition& condition) const;
    const std::set<Flag>& flags() const { return flags_; }
    void set(Flag flag);

    const std::string& sceneName() const;
    Node& sceneNode() const;
    /// Discards the scene, with any lock that it held, and builds the other afresh from the flags.
    void showScene(const std::string& name);

    /// The input lock: one switch for the whole board, not a count.
    void setInput(bool on) { node_.setInput(on); }
    /// Until the next scene is shown.
    void hideButtons();

private:
    void arrowFun(const std::string& button);
    void closebtnfun();
    void read(Item item);
    std::optional<std::string> lastRoom() const;
    void expectNeighbours(const std::string& name);

    Node& node_;
    LevelRoot& level_;
    const Rules& rules_;
    Node& scenes_;
    Node& controls_;
    LevelSounds sounds_;
    Inventory inventory_;
    std::set<Flag> flags_;
    Scene* scene_ = nullptr;
};

}  // namespace mg
