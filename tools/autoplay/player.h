// A finger and a pair of eyes on a running level, whether it runs by itself or inside the shell.
#pragma once

#include "platform/headless.h"
#include "runtime/level_root.h"

namespace mg::autoplay {

/// What was asked of the game did not hold. The text says what was expected and what was found.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Player {
public:
    /// Taps the start button, unless that has been done. The level may be unloaded before the player goes.
    Player(HeadlessDevice& device, LevelRoot& level);

    HeadlessDevice& device() const { return device_; }
    /// Throws once the level has been unloaded.
    Board& board() const;
    bool escaped() const;

    /// The bar and the buttons.
    Node& controls() const;
    /// An object of the scene or else of the bar and buttons, by name or path.
    Node& object(const std::string& name) const;
    /// The same, but the bar comes first.
    Node& barItem(const std::string& name) const;
    /// The world items that a finger could pick up now.
    std::vector<Node*> takeable() const;

    /// Where to touch the object. One that is shown but takes no touches just now is touched where nothing
    /// else would answer. Throws if it is hidden, off the stage or covered.
    Point aim(Node& node) const;
    void tap(Node& node) const { device_.tap(aim(node)); }
    /// Lets go with the item's middle at `to`.
    void drag(Node& item, Point to) const;

    void wait(int ticks) const;
    /// Runs until nothing plays or is pending, or to the escape.
    void settle() const;
    /// Lets one tick pass. Replace it to watch or to pace the game.
    Action tick;

private:
    struct Watch;
    struct Presence {
        LevelRoot* level;
        bool escaped = false;
    };

    void raiseInPile(Node& node) const;
    std::optional<Point> harmlessPoint(Node& node) const;

    HeadlessDevice& device_;
    std::shared_ptr<Presence> presence_;
};

/// Loads level `number` from its module, with no shell, and runs it to its start screen. Throws LoadError.
LevelRoot& loadAlone(HeadlessDevice& device, int number);

/// Level `number`, loaded from its module onto a headless device of its own and started.
struct LoneGame {
    explicit LoneGame(int number);

    HeadlessDevice device;
    LevelRoot& level;
    Player player;
};

/// Calls `visit` with everything inside the node, parents first.
void forEachIn(const Node& node, const std::function<void(Node&)>& visit);
/// Whether it is a thing to pick up, as opposed to its picture in the bar.
bool isWorldItem(const Node& node);
/// Where a finger would land on the object if it were armed.
std::optional<Point> exposedPoint(Node& node);

}  // namespace mg::autoplay
