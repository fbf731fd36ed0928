/*
 * Brings a scene in line with the flags in layers: nested copies, puzzle pictures, props, then the
 * scene's own restores, so that a later layer can override an earlier one. The same walk serves a
 * scene and its copies, told apart by whether `offer` is null. World items already taken are
 * hidden last, through the whole tree.
 */
#include "runtime/restore.h"

namespace mg {
namespace {

struct Restorer {
    Node& scene;
    Board& board;
    const std::function<void(const effect::Offer&)>* offer;  ///< null for a copy

    /// A copy may leave out what only its close-up shows.
    Node* find(const std::string& object) const { return offer ? &scene[object] : scene.find(object); }

    void showFrame(const std::string& object, int number) const {
        if (Node* node = find(object)) node->showFrame(number);
    }

    /// With `onlyShown`, what of a cue a copy can show: its frames and what it reveals or hides, and nothing that
    /// acts.
    void run(const Effects& effects, bool onlyShown = false) const {
        for (const auto& [what] : effects) {
            if (const auto* shown = std::get_if<effect::Show>(&what)) {
                showFrame(shown->object, shown->frame.number);
            } else if (const auto* change = std::get_if<effect::SetVisible>(&what)) {
                if (Node* node = find(change->object)) node->setVisible(change->visible);
            } else if (const auto* choice = std::get_if<effect::When>(&what)) {
                run(board.holds(choice->condition) ? choice->then : choice->otherwise, onlyShown);
            } else if (onlyShown) {
                // Passed over without complaint, since a cue is written for a running prop and may
                // act as well as show. A scene's own restores run without onlyShown and throw
                // below instead.
                continue;
            } else if (const auto* offered = std::get_if<effect::Offer>(&what)) {
                if (offer) (*offer)(*offered);
            } else {
                throw std::logic_error("a restore of " + scene.name() +
                                       " does more than show, reveal, hide or offer");
            }
        }
    }

    void restoreCopiesIn(const Node& node) const {
        for (const auto& child : node.children()) {
            const auto rules = board.rules().scenes.find(child->name());
            // The search stops at a copy that has rules, because that copy's own restore begins by
            // looking for copies inside it.
            if (child->art().copy && rules != board.rules().scenes.end()) {
                Restorer{*child, board, nullptr}.restore(rules->second);
            } else {
                restoreCopiesIn(*child);
            }
        }
    }

    void restore(const SceneRules& rules) const {
        restoreCopiesIn(scene);
        for (const Puzzle& puzzle : rules.puzzles) {
            const auto pictures = puzzle.mechanism->pictures();
            // A puzzle without `sets` has nothing to remember it by and gets its starting frames.
            const auto frames = puzzle.mechanism->frames(puzzle.sets && board.isSet(*puzzle.sets));
            // Bounded by the frames, which may be empty when the pictures are not.
            for (std::size_t i = 0; i < frames.size(); ++i) showFrame(pictures[i], frames[i]);
        }
        for (const Prop& prop : rules.props) {
            // Later stages win: if one at frame 2 and a later one at frame 15 both hold, the prop
            // shows frame 15.
            const auto reached =
                std::ranges::find_if(prop.stages.rbegin(), prop.stages.rend(),
                                     [this](const Restore& stage) { return board.holds(stage.when); });
            // With no stage reached, the prop keeps the frame it was built with.
            if (reached == prop.stages.rend()) continue;
            showFrame(prop.name, reached->frame.number);
            // A shown close-up runs these cues when its prop reaches the frame; a copy has no prop to run them.
            if (offer) continue;
            for (const Cue& cue : prop.cues) {
                if (cue.alsoRestored && cue.frame == reached->frame) run(cue.effects, /*onlyShown=*/true);
            }
        }
        run(rules.restores);
    }
};

void hideTaken(const Node& node, const std::set<std::string>& taken) {
    for (const auto& child : node.children()) {
        if (child->art().label == "item" && taken.contains(child->name())) child->setVisible(false);
        hideTaken(*child, taken);
    }
}

}  // namespace

void restore(Node& scene, const SceneRules& rules, Board& board,
             const std::function<void(const effect::Offer&)>& offer) {
    Restorer{scene, board, &offer}.restore(rules);
    // Runs after the restores, so that nothing they reveal can bring back an item already taken.
    hideTaken(scene, board.inventory().taken());
}

}  // namespace mg
