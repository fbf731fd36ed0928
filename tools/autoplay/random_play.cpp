/*
 * Plays a level by chance, from one seeded generator, until the level is escaped or the turns run
 * out. Each turn either makes a move that the rules provide for or falls to a random tap or drag,
 * and these all end in the same pause, which counts the turn, lets the game run a little and calls
 * the watcher. The choices all draw from the same generator, so adding, dropping or reordering a
 * draw changes what a given seed does afterwards.
 */
#include "autoplay/random_play.h"

#include <random>

#include "autoplay/forecast.h"

namespace mg::autoplay {
namespace {

constexpr int touches = 4000;

class Fidget {
public:
    // roll already needs dice_ here, so dice_ must stay declared before purpose_. A roll(70) of 0
    // to 69 makes purpose_ 10 to 79.
    Fidget(const Player& player, unsigned seed, const Action& watch)
        : player_(player), device_(player.device()), watch_(watch), dice_(seed), purpose_(10 + roll(70)) {}

    void run() {
        while (made_ < touches && !player_.escaped()) {
            // When the rules offer nothing, the turn falls through to a random choice: 0 to 74
            // taps a control, 75 to 91 drags an item and 92 to 99 taps anywhere.
            if (chance(purpose_) && followTheRules()) continue;
            const int choice = roll(100);
            if (choice < 75) {
                tapAControl();
            } else if (choice < 92) {
                dragAnItem();
            } else {
                tap(anywhere());
            }
        }
    }

private:
    // Not the standard distributions, whose results differ from one library to the next.
    int roll(std::size_t sides) { return static_cast<int>(dice_() % sides); }
    bool chance(int percent) { return roll(100) < percent; }
    Point within(const Rect& box) {
        // Braces evaluate left to right, so x is drawn before y. The rolls stop at 99, so the far
        // edges are not hit: a width of 800 gives offsets of 0 to 792.
        return {box.x + box.w * roll(100) / 100, box.y + box.h * roll(100) / 100};
    }
    Point anywhere() { return within(stageRect); }

    void pause() {
        ++made_;
        if (chance(55)) {
            player_.settle();
        } else {
            // Waits 0 ticks half the time and otherwise 0 to 29, so the next touch can land while
            // things still move.
            player_.wait(chance(50) ? 0 : roll(30));
        }
        if (watch_ && !player_.escaped()) watch_();
    }

    void tap(Point at) {
        device_.tap(at);
        pause();
    }

    void tap(const Node& node) { tap(device_.reach(node).value_or(node.tapArea().centre())); }

    /// Sometimes the finger lingers while the game runs on, and sometimes it is lost.
    void drag(Item item, Point to) {
        Node& node = player_.board().inventory().node(item);
        node.raise();
        device_.press(node.bounds().centre());
        device_.move(to);
        if (chance(15)) player_.wait(roll(20));
        if (chance(3)) device_.stage().cancelTouch();
        device_.release(to);
        pause();
    }

    void tapAControl() {
        std::vector<const Node*> controls;
        forEachIn(player_.board().node(), [&](const Node& node) {
            const bool inBar = node.parent()->name() == "inventory";
            if (node.armed() && node.shown() && (!inBar || chance(15))) controls.push_back(&node);
        });
        if (controls.empty()) return tap(anywhere());
        tap(*controls[roll(controls.size())]);
    }

    void dragAnItem() {
        Board& board = player_.board();
        const Items held = board.inventory().held();
        if (held.empty()) return tapAControl();
        const auto& drops = board.rules().scenes.at(board.sceneName()).drops;
        if (drops.empty() || chance(20)) return drag(held[roll(held.size())], anywhere());
        // Whether or not its time has come.
        const DropRule& rule = drops[roll(drops.size())];
        const Item fitting = rule.item[roll(rule.item.size())];
        // A fitting item that is not held is replaced by any that is, so wrong items are tried on
        // real targets as well.
        drag(held.contains(fitting) ? fitting : held[roll(held.size())],
             within(board.sceneNode()[rule.target].bounds()));
    }

    /// Chance alone would never get past the first lock, so it knows the answers, in season or out.
    bool followTheRules() {
        Board& board = player_.board();
        const auto& puzzles = board.rules().scenes.at(board.sceneName()).puzzles;
        if (!puzzles.empty() && chance(50)) {
            const Puzzle& puzzle = puzzles[roll(puzzles.size())];
            // A puzzle that sets no flag never counts as solved, so it stays due while its needs
            // are held.
            const bool due = board.holds(puzzle.needs) && !(puzzle.sets && board.isSet(*puzzle.sets));
            if (chance(due ? 100 : 10)) return answer(puzzle);
        }
        const auto moves = forecasts(board.rules(), Situation::of(player_));
        if (moves.empty()) return false;
        const Move& move = moves[roll(moves.size())].move;
        if (move.kind == Move::Kind::drop) {
            drag(move.item.value(), board.sceneNode()[move.object].bounds().centre());
        } else {
            tap(player_.object(move.object));
        }
        return true;
    }

    bool answer(const Puzzle& puzzle) {
        auto known = answers_.find(&puzzle);
        if (known == answers_.end()) known = answers_.emplace(&puzzle, puzzle.mechanism->solution()).first;
        const std::string scene = player_.board().sceneName();
        // One time in five the answer may stop early. With four controls, roll(5) gives a count of
        // 1 to 5, and the loop stops at 4.
        const std::size_t count = chance(20) ? 1 + roll(known->second.size() + 1) : known->second.size();
        for (std::size_t i = 0; i < std::min(count, known->second.size()); ++i) {
            player_.settle();
            if (player_.escaped() || player_.board().sceneName() != scene) break;
            const auto at = device_.reach(player_.object(known->second[i]));
            if (!at) break;
            device_.tap(*at);
        }
        // The whole answer counts as one turn, even if no control was tapped, so run always moves
        // on.
        pause();
        return true;
    }

    const Player& player_;
    HeadlessDevice& device_;
    const Action& watch_;
    std::mt19937 dice_;
    int purpose_;  ///< how often, in a hundred, it does something that the rules provide for
    int made_ = 0;
    std::map<const Puzzle*, std::vector<std::string>> answers_;
};

}  // namespace

void playAtRandom(const Player& player, unsigned seed, const Action& watch) {
    Fidget(player, seed, watch).run();
}

}  // namespace mg::autoplay
