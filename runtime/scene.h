// One showing of a scene. It keeps no state of its own: it is built from the board's flags and writes to
// them.
#pragma once

#include "runtime/board.h"

namespace mg {

const std::string& leadsTo(const Hotspot& hotspot, const Board& board);

class Scene : public Behaviour {
public:
    Scene(Node& node, const SceneRules& rules, Board& board) : node_(node), rules_(rules), board_(board) {}

    Node& scene() const { return node_; }
    /// Restores, arms and starts everything. The scene may be gone when it returns.
    void begin();
    /// Fires the first drop rule that fits the item where it now lies.
    void drop(Item item);
    /// Arms the controls whose conditions hold, and disarms the others.
    void armTaps();

private:
    class Site;

    void run(const Effects& effects);
    void apply(const effect::Play& play);
    void apply(const effect::Show& show) { node_[show.object].showFrame(show.frame.number); }
    void apply(const effect::SetVisible& change) { node_[change.object].setVisible(change.visible); }
    void apply(const effect::Set& set) { board_.set(set.flag); }
    void apply(const effect::SetHeld& change);
    void apply(const effect::Offer& offer);
    void apply(const effect::GoTo& go) { board_.showScene(go.scene); }
    void apply(const effect::When& when) { run(board_.holds(when.condition) ? when.then : when.otherwise); }
    void apply(effect::Act act);

    void armHotspot(const Hotspot& hotspot, Node& node);
    void enterFrame(const Prop& prop, Node& node, Frame frame);
    void pickUp(const WorldItem& item, Node& node);

    Node& node_;
    const SceneRules& rules_;
    Board& board_;
    std::set<const Prop*> locking_;  ///< the props that took the input lock and have not yet ended it
    bool restoring_ = false;
};

}  // namespace mg
