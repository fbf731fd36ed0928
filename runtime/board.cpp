/*
 * Keeps the flags, the bar and the sounds of a level while its scenes come and go. Arrows, the
 * close button and readable items all lead to showScene(), which updates the room flag, resets the
 * buttons and the input, and replaces the scene with a new one built from the rules. Flags set
 * during play go through set(), which also lets the current scene arm its taps again.
 */
#include "runtime/board.h"

#include "runtime/level_root.h"
#include "runtime/scene.h"

namespace mg {
namespace {

constexpr std::array arrowButtons{"leftbtn", "rightbtn", "upbtn", "downbtn"};

}  // namespace

Board::Board(Node& node, LevelRoot& level, Audio& audio)
    : node_(node),
      level_(level),
      rules_(level.rules()),
      scenes_(node.addGroup()),
      controls_(node.add(level.pack().scene("board"))),
      sounds_(audio, level.pack()),
      inventory_(controls_, rules_,
                 {.dropped = [this](Item item) { scene_->drop(item); },
                  .tapped = [this](Item item) { read(item); }}) {
    if (rules_.ambience) sounds_.startAmbience(controls_);
    for (const char* button : arrowButtons)
        controls_[button].on(Touch::tap, [this, button] { arrowFun(button); });
    controls_["closebtn"].on(Touch::tap, [this] { closebtnfun(); });
    showScene(rules_.startView);
}

// A condition without tests holds, as all_of is true for an empty list.
bool Board::holds(const Condition& condition) const {
    return std::ranges::all_of(condition.tests, [this](const auto& test) {
        if (const auto* flag = std::get_if<FlagIs>(&test)) return isSet(flag->flag) == flag->set;
        return inventory_.count(std::get<CounterIs>(test).counter) == std::get<CounterIs>(test).value;
    });
}

void Board::set(Flag flag) {
    flags_.insert(flag);
    scene_->armTaps();
}

const std::string& Board::sceneName() const {
    return sceneNode().name();
}

Node& Board::sceneNode() const {
    return scene_->scene();
}

void Board::showScene(const std::string& name) {
    // Asking for the scene already shown does nothing: it is not rebuilt, and a lock it holds
    // stays on.
    if (scene_ && sceneName() == name) return;
    const SceneRules& rules = rules_.scenes.at(name);
    if (rules.roomFlag) {
        // The old room's flag goes before the new one is set, so that lastRoom() finds the room
        // entered last. A view without a room flag leaves it alone, which is how the close button
        // knows the way back. The flags are changed directly because set() needs a scene, and on
        // the first call there is none.
        if (const auto room = lastRoom()) flags_.erase(*rules_.scenes.at(*room).roomFlag);
        flags_.insert(*rules.roomFlag);
    }
    for (const char* button : arrowButtons) controls_[button].setVisible(rules.arrows.contains(button));
    controls_["closebtn"].setVisible(!rules.roomFlag && !rules.film);
    setInput(true);
    // Must follow the change of flags, since it asks lastRoom() where the close button will lead.
    expectNeighbours(name);

    // From here until the assignment below, scene_ refers to the discarded scene and must not be
    // used.
    scenes_.removeChildren();
    Node& node = scenes_.add(level_.pack().scene(name));
    scene_ = &node.attach<Scene>(node, rules, *this);
    // Started only once scene_ is set, because set() and sceneName() go through that pointer.
    scene_->begin();
}

std::optional<std::string> Board::lastRoom() const {
    for (const auto& [name, scene] : rules_.scenes) {
        if (scene.roomFlag && isSet(*scene.roomFlag)) return name;
    }
    return std::nullopt;
}

void Board::hideButtons() {
    for (const char* button : arrowButtons) controls_[button].setVisible(false);
    controls_["closebtn"].setVisible(false);
}

void Board::arrowFun(const std::string& button) {
    if (rules_.arrowsClick) sounds_.click();
    showScene(rules_.scenes.at(sceneName()).arrows.at(button));
}

void Board::closebtnfun() {
    if (rules_.closeClicks) sounds_.click();
    if (const auto room = lastRoom()) showScene(*room);
}

void Board::read(Item item) {
    // A drop that has just started a prop holds the lock; leaving now would lose what the prop does.
    const auto readable = rules_.readables.find(item);
    if (readable != rules_.readables.end() && node_.touchable()) showScene(readable->second);
}

// Gathers the drawings that may be needed next: those one step from this view, those one step from
// the room behind it, and the readable items now held. Names may repeat in the list.
void Board::expectNeighbours(const std::string& name) {
    std::vector<std::string> names{name, "board"};
    for (const std::string& from : {name, lastRoom().value_or(name)}) {
        const SceneRules& rules = rules_.scenes.at(from);
        names.push_back(from);
        for (const auto& [button, to] : rules.arrows) names.push_back(to);
        for (const Prop& prop : rules.props) {
            if (prop.inner) names.push_back(prop.inner->to);
        }
        for (const Hotspot& hotspot : rules.hotspots) names.push_back(leadsTo(hotspot, *this));
    }
    for (const auto& [item, scene] : rules_.readables) {
        if (inventory_.holds(item)) names.push_back(scene);
    }
    std::vector<const Art*> drawings;
    drawings.reserve(names.size());
    for (const std::string& next : names) drawings.push_back(&level_.pack().scene(next));
    node_.stage().expect(drawings);
}

}  // namespace mg
