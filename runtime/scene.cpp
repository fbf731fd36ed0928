/*
 * Turns a scene's rule data into touch and frame handlers on nodes, and turns what those handlers
 * report into effects. begin() wires hotspots and props first, replays what the board's flags
 * record, and then arms offers, puzzles and taps. From there a tap, a drop, a cue or a solved
 * puzzle hands a list to run(), which sends each effect to the apply() overload for its type.
 * Progress goes to the board's flags, while locking_ remembers which props have switched the
 * board's input off.
 */
#include "runtime/scene.h"

#include "runtime/level_root.h"
#include "runtime/restore.h"

namespace mg {
namespace {

// The stop frame counts as a rest even when it is not listed in rests.
bool restsAt(const Prop& prop, Frame frame) {
    return frame == prop.stop || std::ranges::count(prop.rests, frame) > 0;
}

}  // namespace

// Gives a puzzle's mechanism its view of the scene and board. It keeps references only, so the
// scene and its rules must outlive it.
class Scene::Site : public PuzzleSite, public Behaviour {
public:
    Site(Scene& scene, const Puzzle& puzzle) : scene_(scene), board_(scene.board_), puzzle_(puzzle) {}

    Node& scene() const override { return scene_.node_; }
    bool ready() const override { return board_.holds(puzzle_.needs); }
    bool solved() const override { return puzzle_.sets && board_.isSet(*puzzle_.sets); }
    void setBoardInput(bool on) override { board_.setInput(on); }

    void solve() override {
        // The flag goes first, so that a condition inside the opening effects already sees the
        // puzzle as solved.
        if (puzzle_.sets) board_.set(*puzzle_.sets);
        scene_.run({spend(puzzle_.consumes)});
        scene_.run(puzzle_.opening);
        if (!puzzle_.prop.empty()) scene_.run({play(puzzle_.prop)});
    }

private:
    Scene& scene_;
    Board& board_;
    const Puzzle& puzzle_;
};

const std::string& leadsTo(const Hotspot& hotspot, const Board& board) {
    // The way beyond needs both a name and a condition that holds; otherwise the hotspot leads to
    // its ordinary target.
    return !hotspot.beyond.empty() && board.holds(hotspot.openWhen) ? hotspot.beyond : hotspot.to;
}

void Scene::begin() {
    for (const Hotspot& hotspot : rules_.hotspots) armHotspot(hotspot, node_[hotspot.name]);
    for (const Prop& prop : rules_.props) {
        Node& node = node_[prop.name];
        node.onFrame([this, &prop, &node](int number) { enterFrame(prop, node, frame(number)); });
    }
    // The frame handlers are already in place here, so a prop shown at rest during the replay can
    // still arm its offers and inner hotspot. The flag holds back cues that are not marked for
    // restoring.
    restoring_ = true;
    restore(node_, rules_, board_, [this](const effect::Offer& offer) { apply(offer); });
    restoring_ = false;

    apply(effect::Offer{rules_.offers});
    for (const Puzzle& puzzle : rules_.puzzles) {
        Site& site = node_.attach<Site>(*this, puzzle);
        // A solved puzzle is armed again only if its mechanism outlasts solving.
        if (!site.solved() || puzzle.mechanism->outlastsSolving()) puzzle.mechanism->arm(site);
    }
    armTaps();
    if (rules_.visit) board_.set(*rules_.visit);
    // This stays last because a starting effect may change the scene and end this one, after which
    // no member may be touched.
    run(rules_.begins);
}

void Scene::armHotspot(const Hotspot& hotspot, Node& node) {
    // An empty condition means that the hotspot never goes, so it is tested before holds() is
    // asked. A hotspot that is gone gets no tap handler.
    if (!hotspot.goneWhen.empty() && board_.holds(hotspot.goneWhen)) return node.setVisible(false);
    node.on(Touch::tap, [this, &hotspot] {
        if (hotspot.clicks) board_.sounds().click();
        if (hotspot.sets) board_.set(*hotspot.sets);
        // The target is worked out at the tap and after the hotspot's own flag is set, so that
        // flag can itself open the way beyond.
        board_.showScene(leadsTo(hotspot, board_));
    });
}

void Scene::armTaps() {
    // Every control is cleared before any is armed, because several taps may share one object. Of
    // two taps on the same object whose needs both hold, the first in the rules wins, since
    // handles() is true by the time the second is tried.
    for (const Tap& tap : rules_.taps) node_[tap.object].off(Touch::tap);
    for (const Tap& tap : rules_.taps) {
        Node& control = node_[tap.object];
        if (!control.handles(Touch::tap) && board_.holds(tap.needs)) {
            control.on(Touch::tap, [this, &tap] { run(tap.effects); });
        }
    }
}

void Scene::enterFrame(const Prop& prop, Node& node, Frame frame) {
    if (restsAt(prop, frame)) node.stop();
    // An early prop gives input back one frame before its stop: with a stop at 20, frame 19
    // already unlocks. If that frame is passed over, any rest frame still does it.
    const bool unlocks = prop.locking == Locking::early
                             ? frame.number == prop.stop.number - 1 || restsAt(prop, frame)
                             : prop.locking == Locking::standard && restsAt(prop, frame);
    // Only the prop that took the lock ends it: a holder shown at its open frame leaves a chain's lock alone.
    if (unlocks && locking_.erase(&prop) > 0) board_.setInput(true);
    if (prop.locking == Locking::holder && restsAt(prop, frame) && node.parent()) node.parent()->setInput(true);
    if (frame == prop.stop) {
        apply(effect::Offer{prop.offers});
        if (prop.inner) armHotspot(*prop.inner, node[prop.inner->name]);
    }
    for (const Cue& cue : prop.cues) {
        // Cues are matched by exact frame, and several may share one; they then run in the order
        // of the rules.
        if (cue.frame == frame && (!restoring_ || cue.alsoRestored)) run(cue.effects);
    }
}

void Scene::drop(Item item) {
    const Rect dragged = board_.inventory().node(item).bounds();
    // The order of the rules matters: if two fit, only the first is carried out. A drop that fits
    // none changes nothing.
    const auto rule = std::ranges::find_if(rules_.drops, [&](const DropRule& candidate) {
        return candidate.item.contains(item) && board_.holds(candidate.needs) &&
               dragged.overlaps(node_[candidate.target].bounds());
    });
    if (rule == rules_.drops.end()) return;
    run(rule->effects);
    if (rule->sets) board_.set(*rule->sets);
    // spentWhen is read after the effects and the flag, so this very drop can fulfil it. An item
    // marked as kept stays in the inventory regardless.
    if (!rule->kept && board_.holds(rule->spentWhen)) board_.inventory().setHeld(item, false);
    run(rule->then);
}

void Scene::run(const Effects& effects) {
    for (const Effect& effect : effects) {
        std::visit([this](const auto& what) { apply(what); }, effect.what);
    }
}

void Scene::apply(const effect::Play& play) {
    Node& node = node_[play.object];
    for (const Prop& prop : rules_.props) {
        // Nodes are compared by address, so differently written names for one node still match. A
        // play that starts on a rest frame takes no lock, as the prop is to stop there at once.
        if (&node_[prop.name] != &node || restsAt(prop, play.from)) continue;
        if (prop.film) board_.hideButtons();
        if (prop.locking == Locking::none) continue;
        // A holder blocks only its parent node and stays out of locking_; enterFrame() opens the
        // parent again at a rest frame.
        if (prop.locking == Locking::holder) {
            if (Node* holder = node.parent()) holder->setInput(false);
            continue;
        }
        locking_.insert(&prop);
        board_.setInput(false);
    }
    // Playing starts after the locks are taken, so that a frame reached at once finds its prop in
    // locking_ and can release it.
    node.playFrom(play.from.number);
}

void Scene::apply(const effect::SetHeld& change) {
    for (const Item item : change.items) board_.inventory().setHeld(item, change.held);
}

void Scene::apply(const effect::Offer& offer) {
    for (const Item number : offer.items) {
        const WorldItem item = board_.rules().worldItem(number);
        Node& node = node_[item.name];
        // The taken flag decides between hiding the item and making it tappable, which keeps a
        // collected item from being offered again.
        if (board_.isSet(item.taken.value())) {
            node.setVisible(false);
        } else {
            node.on(Touch::tap, [this, item, &node] { pickUp(item, node); });
        }
    }
}

void Scene::pickUp(const WorldItem& item, Node& node) {
    node.off(Touch::tap);
    node.setVisible(false);
    board_.inventory().receive(item);
    // This flag is what hides the item at the next offer. It is set before onTaken runs, so
    // conditions in those effects can depend on it.
    board_.set(item.taken.value());
    board_.sounds().pickUp();
    run(item.onTaken);
}

void Scene::apply(effect::Act act) {
    switch (act) {
    case effect::Act::escape:
        return board_.level().escape();
    case effect::Act::stopSounds:
        return board_.sounds().stopEverySound();
    case effect::Act::payCoins:
        return board_.level().payCoins();
    }
}

}  // namespace mg
