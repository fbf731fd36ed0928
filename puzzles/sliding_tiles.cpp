/*
 * Plays a sliding puzzle on any graph of cells and works out its solution. In play, a tap
 * exchanges the tile's picture with that of an empty neighbour, and the goal is tested shortly
 * after the exchange ends. The solver works on plain lists of pictures: it widens one search from
 * the start and one from the goal in turn, and joins the two paths at the first layout they share.
 */
#include "puzzles/sliding_tiles.h"

#include <deque>

namespace mg {
namespace {

constexpr Glow yellowGlow{.colour = 0xFFFF00, .blur = 20, .strength = 2, .quality = 1};
constexpr Millis goalTestDelay{100};

class Attempt : public Behaviour {
public:
    Attempt(PuzzleSite& site, Controls tiles, const SlidingTiles& rules)
        : site_(site), tiles_(std::move(tiles)), rules_(rules) {
        tiles_.on(Touch::tap, [this](int tile) { funz75(tile); });
    }

private:
    void funz75(int tile) {
        const auto& neighbours = rules_.links[tile - 1];
        // The gap is found by its picture, not stored, so the frames are the one record of the
        // layout.
        const auto empty =
            std::ranges::find(neighbours, rules_.empty, [this](int n) { return tiles_[n].frame(); });
        if (moving_ || empty == neighbours.end()) return;
        setMoving(tile, true);
        tiles_.exchange(tile, *empty, [this, tile] {
            setMoving(tile, false);
            site_.scene().after(goalTestDelay, [this] { checkFunz75(); });
        });
    }

    void setMoving(int tile, bool moving) {
        moving_ = moving;
        tiles_[tile].setGlow(moving ? std::optional(yellowGlow) : std::nullopt);
        // Once the site is solved, the end of a move no longer switches the board input on.
        if (rules_.locksBoard && !site_.solved()) site_.setBoardInput(!moving);
    }

    // Reached before its clue, the goal freezes the tiles and opens nothing.
    void checkFunz75() {
        if (tiles_.frames() != rules_.goal) return;
        tiles_.off(Touch::tap);
        if (site_.ready()) site_.solve();
    }

    PuzzleSite& site_;
    Controls tiles_;
    const SlidingTiles& rules_;
    bool moving_ = false;
};

class SlidingPuzzle : public Mechanism {
public:
    explicit SlidingPuzzle(SlidingTiles rules) : rules_(std::move(rules)) {}

    std::vector<std::string> controls() const override { return family("q", rules_.start.size()); }
    Tapped tapped() const override { return Tapped::slides; }
    std::vector<int> frames(bool solved) const override { return solved ? rules_.goal : rules_.start; }
    Codes codes() const override { return tileCodes(rules_.start, rules_.goal, rules_.links); }
    void arm(PuzzleSite& site) const override {
        site.scene().attach<Attempt>(site, Controls(site.scene(), controls()), rules_);
    }

    /// A shortest one, searched from both ends.
    std::vector<std::string> solution() const override {
        std::array<Search, 2> searches{Search(rules_.start), Search(rules_.goal)};
        // The sides take turns, one whole layer each. A side with no new layouts has seen all it
        // can reach without meeting the other, so the goal is out of reach.
        for (int side = 0; !searches[side].edge.empty(); side = 1 - side) {
            for (const Layout& met : widen(searches[side])) {
                if (searches[1 - side].cameFrom.contains(met)) return tapsThrough(met, searches);
            }
        }
        throw std::runtime_error("the sliding tiles cannot reach their goal");
    }

private:
    using Layout = std::vector<int>;
    struct Search {
        explicit Search(const Layout& from) : cameFrom{{from, {}}}, edge{from} {}
        std::map<Layout, Layout> cameFrom;
        std::vector<Layout> edge;
    };

    int gapIn(const Layout& layout) const {
        return static_cast<int>(std::ranges::find(layout, rules_.empty) - layout.begin());
    }

    const std::vector<Layout>& widen(Search& search) const {
        // The old layer is moved out first, so that the loop can read it while the next one is
        // built in its place.
        for (const Layout& layout : std::exchange(search.edge, {})) {
            const int gap = gapIn(layout);
            for (const int tile : rules_.links[gap]) {
                Layout next = layout;
                std::swap(next[gap], next[tile - 1]);
                // A layout already known is refused and keeps its first parent, which lies on a
                // shortest way back to where this search began.
                if (search.cameFrom.emplace(next, layout).second) search.edge.push_back(next);
            }
        }
        return search.edge;
    }

    /// Each tap is on the cell where the gap is next.
    std::vector<std::string> tapsThrough(const Layout& middle, const std::array<Search, 2>& searches) const {
        std::deque<std::string> taps;
        // This half is walked backwards, so each tap goes to the front. The gap of the start
        // layout is left out, as no tap led to it.
        for (Layout at = middle; at != rules_.start; at = searches[0].cameFrom.at(at)) {
            taps.push_front(numbered("q", gapIn(at) + 1));
        }
        // The parents of the second search lead towards the goal. The step comes before the tap,
        // because the gap of the middle layout was already tapped in the first half.
        for (Layout at = middle; at != rules_.goal;) {
            at = searches[1].cameFrom.at(at);
            taps.push_back(numbered("q", gapIn(at) + 1));
        }
        return {taps.begin(), taps.end()};
    }

    SlidingTiles rules_;
};

}  // namespace

MechanismPtr sliding(SlidingTiles tiles) {
    return std::make_shared<SlidingPuzzle>(std::move(tiles));
}

}  // namespace mg
