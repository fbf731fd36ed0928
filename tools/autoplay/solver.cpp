/*
 * Finds a way out by searching forecasts of the rules and then playing the plan for real. A loop
 * notes the present state, searches breadth first for the nearest gain or wanted clue, first
 * warily and then hopefully, and follows the plan until it brings progress or a surprise. The
 * scenes seen, states reached and moves that failed carry over between rounds and steer the next
 * search. Each step played goes through one function that also adds it to the route, so the result
 * can be replayed.
 */
#include "autoplay/solver.h"

#include <deque>

#include "autoplay/reading.h"
#include "autoplay/route.h"
#include "runtime/restore.h"

namespace mg::autoplay {
namespace {

using Plan = std::vector<Forecast>;

/// A scene as it would look if it were entered now, built aside from the game.
class Preview {
public:
    Preview(Board& board, const std::string& name)
        : scene_(stage_.root().add(board.level().pack().scene(name))) {
        restore(scene_, board.rules().scenes.at(name), board, [](const effect::Offer&) {});
    }

    /// What is not in the scene is a button of the board, which nothing covers.
    bool exposes(const std::string& object) const {
        Node* node = scene_.find(object);
        return !node || exposedPoint(*node);
    }

private:
    // scene_ refers into stage_, so stage_ must be built first and a Preview must stay where it
    // was made; the map of previews builds each one in place.
    Stage stage_;
    Node& scene_;
};

std::vector<std::string> touchedBy(const Move& move) {
    // A drop needs nothing tapped. The empty list satisfies all_of, so drops pass the reach checks
    // below.
    if (move.kind == Move::Kind::drop) return {};
    return move.puzzle ? move.puzzle->mechanism->controls() : std::vector{move.object};
}

class Solver {
public:
    Solver(const Player& player, const Onlooker& onlooker)
        : player_(player), board_(player.board()), rules_(board_.rules()), onlooker_(onlooker) {}

    std::string run() {
        player_.device().stage().cancelTouch();
        player_.settle();
        if (!player_.escaped() && rules_.ambience && player_.object("pausemc").shown()) write("tap pausemc");
        while (!player_.escaped()) {
            if (!board_.node().touchable()) {
                throw Failure("expected to play on, found input locked for good in " + board_.sceneName());
            }
            // A round that does not escape ends in a new state, a clue seen for the first time or
            // a remembered failure, so the next search starts from different knowledge.
            noteProgress();
            auto plan = search(Care::wary);
            if (!plan) plan = search(Care::hopeful);
            if (!plan) throw Failure("expected a way out, found none: " + undone());
            follow(*plan);
        }
        write("expect escaped");
        return route_;
    }

private:
    /// A wary search counts only on what can be seen to be within reach; a hopeful one tries everything.
    enum class Care { wary, hopeful };
    struct Place {
        Situation situation;
        std::string lastWork;  ///< the last move within this showing of the scene
        bool entered = false;  ///< the scene is not the showing that is on the stage now
        // Index of the place it was reached from, or -1 for the state on the stage now.
        int from = -1;
        Move move{};
    };

    std::string nameOf(const Move& move) const {
        const bool drop = move.kind == Move::Kind::drop;
        return drop ? "drag " + rules_.inventoryName(move.item.value()) + ' ' + move.object
                    : "tap " + move.object;
    }

    std::set<Flag> lasting(std::set<Flag> flags) const {
        for (const auto& [name, scene] : rules_.scenes) {
            // Room flags are no progress in themselves: left in, a mere change of room could look
            // like a new state.
            if (scene.roomFlag) flags.erase(*scene.roomFlag);
        }
        return flags;
    }

    /// What failed before is worth trying again once the game is in a state that it was never in.
    bool noteProgress() {
        const Situation now = Situation::of(player_);
        seen_.insert(now.scene);
        if (!reached_.emplace(lasting(now.flags), now.held).second) return false;
        failed_.clear();
        return true;
    }

    bool gains(const Situation& now, const Situation& then) const {
        if (then.escaped) return true;
        const auto flags = lasting(then.flags);
        if (reached_.contains({flags, then.held})) return false;
        // With the flags unchanged, losing an item is no gain: going from items 1 and 2 to 1 alone
        // fails, while going to 1 and 3 succeeds because 3 is new.
        return flags != lasting(now.flags) || !std::ranges::includes(now.held, then.held);
    }

    std::set<std::string> unseenClues(const Situation& now) const {
        std::set<std::string> clues;
        for (const auto& [name, scene] : rules_.scenes) {
            for (const Puzzle& puzzle : scene.puzzles) {
                if (!now.holds(puzzle.needs) || (puzzle.sets && now.holds(*puzzle.sets))) continue;
                for (const std::string& clue : puzzle.clues) {
                    if (!seen_.contains(clue)) clues.insert(clue);
                }
            }
        }
        return clues;
    }

    bool withinReach(const Move& move) const {
        if (move.kind == Move::Kind::go && move.item) return true;
        return std::ranges::all_of(touchedBy(move), [this](const std::string& name) {
            return player_.device().reach(player_.object(name)).has_value();
        });
    }

    bool looksPossible(const Place& place, const Move& move, Care care) {
        if (failed_.contains({place.situation.scene, place.lastWork, nameOf(move)})) return false;
        // The starting place is on the stage, so the device itself can say what is within reach.
        if (place.from < 0) return withinReach(move);
        // A preview shows a scene as just entered, so it cannot judge one where the plan has
        // already made a move.
        if (care == Care::hopeful || !place.lastWork.empty()) return true;
        const auto unseen = [this](const std::string& clue) { return !seen_.contains(clue); };
        if (move.puzzle && std::ranges::any_of(move.puzzle->clues, unseen)) return false;
        if (move.kind == Move::Kind::go && move.item) return true;
        // Built from the board as it is now, not from the planned situation, and kept for the rest
        // of this search.
        const Preview& preview =
            previews_.try_emplace(place.situation.scene, board_, place.situation.scene).first->second;
        return std::ranges::all_of(touchedBy(move), [&](const auto& name) { return preview.exposes(name); });
    }

    /// The shortest plan that ends in a gain, or at a clue that is wanted.
    std::optional<Plan> search(Care care) {
        previews_.clear();
        Situation now = Situation::of(player_);
        now.puzzlesAtStart = puzzlesAtStart_;
        const std::set<std::string> clues = unseenClues(now);
        // place stays referenced while places grows; push_back on a deque leaves such references
        // valid, where a vector could move the elements.
        std::deque<Place> places{{now}};
        // The last move belongs to the key because looksPossible decides by it as well as by the
        // situation.
        std::set<std::tuple<Situation, std::string, bool>> known{{now, "", false}};
        for (int at = 0; at < std::ssize(places); ++at) {
            const Place& place = places[at];
            for (auto& [move, then] : forecasts(rules_, place.situation)) {
                const bool stays = then.scene == place.situation.scene;
                // A wary search skips a move that changes nothing in the forecast. A hopeful one
                // still tries it, in case it does more than was forecast, unless it is a go.
                const bool idle =
                    then == place.situation && (care == Care::wary || move.kind == Move::Kind::go);
                if (idle || !looksPossible(place, move, care)) continue;
                const bool goal = gains(now, then) || clues.contains(then.scene);
                const std::string work = stays ? nameOf(move) : "";
                const bool entered = place.entered || !stays;
                if (!goal && !known.emplace(then, work, entered).second) continue;
                places.push_back({then, work, entered, at, move});
                if (goal) return planTo(places);
            }
        }
        return std::nullopt;
    }

    static Plan planTo(const std::deque<Place>& places) {
        Plan plan;
        // Walks the from links back from the goal and inserts at the front, so the steps come out
        // in playing order; the starting place has no move and is left out.
        for (const Place* place = &places.back(); place->from >= 0; place = &places[place->from]) {
            plan.insert(plan.begin(), {place->move, place->situation});
        }
        return plan;
    }

    /// Stops at the first surprise, and remembers it.
    void follow(const Plan& plan) {
        std::string lastWork;
        for (const Forecast& step : plan) {
            const std::string scene = board_.sceneName();
            const bool possible = withinReach(step.move);
            // Read before noteProgress marks the scene as seen.
            const bool newClue = !seen_.contains(step.then.scene);
            if (possible) make(step.move);
            // Any new state ends the plan early, and run then plans afresh from what really
            // happened.
            if (player_.escaped() || noteProgress()) return;
            const bool arrived = possible && board_.sceneName() == step.then.scene;
            // The last step promised a gain or a clue. If it reached the right scene without a new
            // state, it still failed, unless that scene was a new clue.
            if (!arrived || (&step == &plan.back() && !newClue)) {
                failed_.insert({scene, lastWork, nameOf(step.move)});
                // Later searches take this mark into their starting situation, until make sets it
                // again on a change of scene.
                if (step.move.puzzle && possible) puzzlesAtStart_ = false;
                return;
            }
            // Must follow the same rule as work in search, or the remembered failures would not
            // match the moves they are compared with.
            lastWork = step.then.scene == scene ? nameOf(step.move) : "";
        }
    }

    void make(const Move& move) {
        const std::string scene = board_.sceneName();
        if (onlooker_.before) onlooker_.before(move);
        if (move.puzzle) {
            tapInTurn(move.puzzle->mechanism->solution());
        } else {
            write(nameOf(move));
        }
        if (!player_.escaped() && board_.sceneName() != scene) {
            puzzlesAtStart_ = true;
            write("expect scene " + board_.sceneName());
        }
        if (onlooker_.after) onlooker_.after(move);
    }

    void tapInTurn(const std::vector<std::string>& controls) {
        for (auto first = controls.begin(); first != controls.end();) {
            // Equal controls in a row become one step: a, a, b gives tap a x2 and then tap b.
            const auto next = std::find_if(first, controls.end(), [&](const auto& c) { return c != *first; });
            write("tap " + *first + (next - first > 1 ? " x" + std::to_string(next - first) : ""));
            first = next;
        }
    }

    void write(const std::string& step) {
        // Played first, so a step that throws is not added to the route.
        playStep(player_, step);
        route_ += step + '\n';
    }

    std::string undone() const {
        const Situation now = Situation::of(player_);
        std::string text = "in " + now.scene + " holding [";
        for (const Item item : now.held) text += ' ' + rules_.inventoryName(item);
        text += " ]; not taken [";
        std::string unsolved;
        for (const auto& [name, scene] : rules_.scenes) {
            for (const Item item : offeredIn(scene)) {
                const WorldItem world = rules_.worldItem(item);
                if (!now.holds(world.taken.value())) text += ' ' + name + '.' + world.name;
            }
            for (const Puzzle& puzzle : scene.puzzles) {
                if (puzzle.sets && !now.holds(*puzzle.sets)) unsolved += ' ' + name;
            }
        }
        text += " ]; unsolved [" + unsolved + " ]; out of reach or without the promised effect [";
        for (const auto& [scene, lastWork, move] : failed_) {
            if (lastWork.empty()) text.append(1, ' ').append(scene).append(": ").append(move).append(1, ';');
        }
        return text + " ]";
    }

    const Player& player_;
    Board& board_;
    const Rules& rules_;
    const Onlooker& onlooker_;
    std::string route_;
    bool puzzlesAtStart_ = false;
    std::set<std::string> seen_;
    std::set<std::pair<std::set<Flag>, std::set<Item>>> reached_;
    std::set<std::array<std::string, 3>> failed_;  ///< scene, the move before it there, move
    std::map<std::string, Preview> previews_;
};

}  // namespace

std::string solve(const Player& player, const Onlooker& onlooker) {
    if (player.escaped()) return "expect escaped\n";
    return Solver(player, onlooker).run();
}

}  // namespace mg::autoplay
