/*
 * Plays a level through its touch surface and reports what cannot be done. `loadAlone` and
 * `LoneGame` bring up a level without the shell, and `Player` starts it if needed, finds objects
 * by name, aims at them and lets time pass. Touches go through `aim`, which looks for a point that
 * reaches the object or at least disturbs nothing else, and throws a `Failure` with the reason if
 * there is none. A `Watch` attached to the level shares a record with the player, so that the
 * player can outlive the level and still tell whether it ended in an escape.
 */
#include "autoplay/player.h"

#include "autoplay/reading.h"
#include "platform/module_loader.h"

namespace mg::autoplay {
namespace {

/// Points spread over the part of its tap area that is on the stage, from the middle outwards.
std::vector<Point> pointsOn(const Node& node) {
    const Rect area = node.tapArea().intersection(stageRect);
    if (area.empty()) return {};
    // Seven steps each way give up to 49 points to try, starting with the exact middle.
    constexpr std::array steps{0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.05F, 0.95F};
    std::vector<Point> points;
    for (const float down : steps) {
        for (const float across : steps) points.push_back({area.x + area.w * across, area.y + area.h * down});
    }
    return points;
}

bool exposedAt(Node& node, Point at) {
    const bool armed = node.armed();
    // An object without a tap handler gets an empty one for the length of the hit test. It is
    // taken off only if it was added here, so the game's own handlers stay.
    if (!armed) node.on(Touch::tap, [] {});
    const Node* hit = node.stage().hitTest(at);
    if (!armed) node.off(Touch::tap);
    return hit && node.holds(*hit);
}

}  // namespace

/// Dies with the level, and leaves word of how it ended.
struct Player::Watch : Behaviour {
    explicit Watch(std::shared_ptr<Presence> presence) : presence(std::move(presence)) {}
    // The new value is built before it is assigned, so the level's state is read while the pointer
    // is still set.
    ~Watch() override { *presence = {nullptr, presence->level->state() == Level::State::gover}; }

    std::shared_ptr<Presence> presence;
};

Player::Player(HeadlessDevice& device, LevelRoot& level)
    : tick([&device] { device.advance(displayTick); }),
      device_(device),
      presence_(std::make_shared<Presence>(Presence{&level})) {
    level.node().attach<Watch>(presence_);
    // A board means that the level has already been started, so there is no start button to tap.
    if (level.board()) return;
    settle();
    tap(level.node()["startbtn"]);
}

Board& Player::board() const {
    if (!presence_->level) throw Failure("expected a running level, found that it was unloaded");
    if (!presence_->level->board()) throw Failure("expected a running level, found its start screen");
    return *presence_->level->board();
}

bool Player::escaped() const {
    return presence_->level ? presence_->level->state() == Level::State::gover : presence_->escaped;
}

// Relies on the bar and buttons being the last child of the board's node.
Node& Player::controls() const {
    return *board().node().children().back();
}

Node& Player::object(const std::string& name) const {
    Node* inScene = board().sceneNode().find(name);
    Node* onBoard = controls().find(name);
    // A hidden object of the scene gives way to one of the same name on the board, but is returned
    // if it is the only one.
    if (inScene && (inScene->shown() || !onBoard)) return *inScene;
    if (onBoard) return *onBoard;
    throw Failure("expected " + name + " in " + board().sceneName() + ", found nothing of that name");
}

Node& Player::barItem(const std::string& name) const {
    Node* item = controls().find("inventory." + name);
    return item ? *item : object(name);
}

std::vector<Node*> Player::takeable() const {
    std::vector<Node*> items;
    const Rules& rules = board().rules();
    const auto consider = [&](Node* node) {
        if (node && node->armed() && device_.reach(*node) && std::ranges::count(items, node) == 0) {
            items.push_back(node);
        }
    };
    for (const Item item : offeredIn(rules.scenes.at(board().sceneName()))) {
        const WorldItem world = rules.worldItem(item);
        if (!board().isSet(world.taken.value())) consider(board().sceneNode().find(world.name));
    }
    return items;
}

void Player::raiseInPile(Node& node) const {
    if (node.parent() && node.parent()->name() == "inventory" && node.visible()) node.raise();
}

std::optional<Point> Player::harmlessPoint(Node& node) const {
    for (const Point at : pointsOn(node)) {
        // An armed node here would answer the touch, so the point is refused.
        const Node* hit = device_.stage().hitTest(at);
        // A cover that lies behind the object does not cover it.
        if (!hit || (!hit->armed() && exposedAt(node, at))) return at;
    }
    return std::nullopt;
}

// Tries a point that reaches the object, then a harmless one, and otherwise works out the reason
// for the message.
Point Player::aim(Node& node) const {
    raiseInPile(node);
    if (const auto at = device_.reach(node)) return *at;
    std::string found = "hidden";
    if (node.shown() && pointsOn(node).empty()) {
        found = "off the stage, or with nothing drawn and no area";
    } else if (node.shown()) {
        if (const auto at = harmlessPoint(node)) return *at;
        // The hit test cannot come back empty here, because `harmlessPoint` would have accepted
        // that point.
        found = "covered by " + device_.stage().hitTest(pointsOn(node).front())->name();
    }
    // The constructor aims at the start button before there is a board, and `board()` would then
    // throw a different failure.
    const bool started = presence_->level && presence_->level->board();
    throw Failure("expected " + node.name() + " within reach" +
                  (started ? " in " + board().sceneName() : "") + ", found it " + found);
}

void Player::drag(Node& item, Point to) const {
    const Point grip = aim(item);
    // Keeps the offset between finger and middle. For an item centred on (100, 100) and gripped at
    // (110, 105), a drag to (300, 200) lets go at (310, 205).
    device_.drag(grip, to + grip - item.bounds().centre());
}

void Player::wait(int ticks) const {
    for (int i = 0; i < ticks; ++i) tick();
}

// The limit is five minutes on the stage's clock, not of real time. Time passes through `tick`, so
// a replacement sees every step.
void Player::settle() const {
    const Millis limit = device_.stage().now() + std::chrono::minutes(5);
    while (device_.stage().busy() && !escaped()) {
        if (device_.stage().now() > limit) throw Failure("expected rest, found something playing for ever");
        tick();
    }
}

LevelRoot& loadAlone(HeadlessDevice& device, int number) {
    Level* loaded = nullptr;
    std::string why;
    loadLevel(
        device.stage().root(), device, number, [&](Level& level) { loaded = &level; },
        [&](const std::string& reason) { why = reason; });
    // The callbacks write to local variables, so the load has to finish before this function
    // returns.
    device.settle();
    if (!loaded) throw LoadError(why);
    return dynamic_cast<LevelRoot&>(*loaded);
}

// The members are built in the order of their declaration, as the level needs the device and the
// player needs both.
LoneGame::LoneGame(int number) : level(loadAlone(device, number)), player(device, level) {}

// A node is visited before its children are listed, so whatever `visit` adds inside it is visited
// too.
void forEachIn(const Node& node, const std::function<void(Node&)>& visit) {
    for (const auto& child : node.children()) {
        visit(*child);
        forEachIn(*child, visit);
    }
}

bool isWorldItem(const Node& node) {
    return node.art().label == "item";
}

// Unlike `aim`, it neither raises the node nor throws, and it returns nothing if every point is
// covered or off the stage.
std::optional<Point> exposedPoint(Node& node) {
    for (const Point at : pointsOn(node)) {
        if (exposedAt(node, at)) return at;
    }
    return std::nullopt;
}

}  // namespace mg::autoplay
