/*
 * Plays a puzzle in which two presses exchange the pictures of linked tiles, and works out a
 * solution for it. In play, the first press selects a tile and the second either starts an
 * exchange or just drops the selection; the goal is tested when the exchange ends. The solver
 * simulates the swaps on a copy of the start pictures, using spread() both to choose the order of
 * the cells and to find the way for each picture.
 */
#include "puzzles/tile_swap.h"

#include <algorithm>
#include <set>

namespace mg {
namespace {

bool takes(const Links& partners, int first, int second) {
    return std::ranges::count(partners[first - 1], second) > 0;
}

class Attempt : public Behaviour {
public:
    Attempt(PuzzleSite& site, Controls tiles, const SwapTiles& rules)
        : site_(site), tiles_(std::move(tiles)), rules_(rules) {
        tiles_.on(Touch::press, [this](int tile) { click_fun(tile); });
    }

private:
    void click_fun(int tile) {
        if (moving_) return;
        const auto first = std::exchange(selected_, std::nullopt);
        if (!first) {
            selected_ = tile;
            tiles_[tile].raise();
            return tiles_[tile].setGlow(whiteGlow);
        }
        tiles_[*first].setGlow({});
        // A second press on a tile that is not a partner moves nothing and does not become the new
        // selection.
        moving_ = takes(rules_.partners, *first, tile);
        if (moving_) tiles_.exchange(*first, tile, [this] { truefun(); });
    }

    void truefun() {
        moving_ = false;
        // A goal reached before the site is ready leaves the tiles armed, and the test runs again
        // only after another exchange.
        if (tiles_.frames() != rules_.goal || !site_.ready()) return;
        // Presses end before the delay starts, so that the goal layout cannot be disturbed while
        // it runs.
        tiles_.off(Touch::press);
        site_.scene().after(rules_.successDelay, [this] { site_.solve(); });
    }

    PuzzleSite& site_;
    Controls tiles_;
    const SwapTiles& rules_;
    std::optional<int> selected_;
    bool moving_ = false;
};

class TileSwap : public Mechanism {
public:
    explicit TileSwap(SwapTiles rules) : rules_(std::move(rules)) {}

    std::vector<std::string> controls() const override { return family("a", rules_.start.size()); }
    Tapped tapped() const override { return Tapped::swaps; }
    std::vector<int> frames(bool solved) const override { return solved ? rules_.goal : rules_.start; }
    Codes codes() const override { return tileCodes(rules_.start, rules_.goal, rules_.partners); }
    void arm(PuzzleSite& site) const override {
        site.scene().attach<Attempt>(site, Controls(site.scene(), controls()), rules_);
    }

    /// Fills the cells from the far end of the graph inwards, each with the nearest picture that fits, so
    /// that the cells still to be filled always hang together. Tiles that are not linked at all, such as two
    /// separate rows, are solved one group after the other.
    std::vector<std::string> solution() const override {
        std::vector<int> pictures = rules_.start;
        std::set<int> done;
        std::vector<std::string> taps;
        std::vector<Step> order;
        for (int tile = 1; tile <= std::ssize(rules_.start); ++tile) {
            if (std::ranges::none_of(order, [&](Step s) { return s.tile == tile; })) {
                const std::vector<Step> group = spread(tile, done);
                // Only the tile of these steps is used later, since the places in from count
                // within one group and not within the joined list.
                order.insert(order.begin(), group.begin(), group.end());
            }
        }
        // Read from the back, each tile comes before the one it was reached from, so filling it
        // does not cut off the rest of its group.
        for (auto cell = order.rbegin(); cell != order.rend(); ++cell) {
            const std::vector<Step> near = spread(cell->tile, done);
            // The cell itself is first in the list, so a picture already in place is found at once
            // and costs no presses.
            auto step = std::ranges::find(near, rules_.goal[cell->tile - 1],
                                          [&](Step s) { return pictures[s.tile - 1]; });
            if (step == near.end()) throw std::runtime_error("the tiles cannot be swapped to their goal");
            // Carries the picture one link at a time towards the cell. On a row 1-2-3 with the
            // picture for cell 1 on tile 3, it swaps 3 with 2 and then 2 with 1, giving a3, a2,
            // a2, a1.
            for (; step != near.begin(); step = near.begin() + step->from) {
                int first = step->tile, second = near[step->from].tile;
                // The way may use a link that is listed on one side only, and then that side must
                // be pressed first.
                if (!takes(rules_.partners, first, second)) std::swap(first, second);
                std::swap(pictures[first - 1], pictures[second - 1]);
                taps.insert(taps.end(), {numbered("a", first), numbered("a", second)});
            }
            done.insert(cell->tile);
        }
        return taps;
    }

private:
    struct Step {
        int tile;
        int from;  ///< the place in the list of the tile it was reached from
    };

    /// The tiles that can be reached without crossing `avoided`, nearest first.
    std::vector<Step> spread(int origin, std::set<int> avoided) const {
        std::vector<Step> reached{{origin, 0}};
        avoided.insert(origin);
        for (int next = 0; next < std::ssize(reached); ++next) {
            for (int tile = 1; tile <= std::ssize(rules_.start); ++tile) {
                const int here = reached[next].tile;
                const bool linked = takes(rules_.partners, here, tile) || takes(rules_.partners, tile, here);
                if (linked && avoided.insert(tile).second) reached.push_back({tile, next});
            }
        }
        return reached;
    }

    SwapTiles rules_;
};

}  // namespace

MechanismPtr tileSwap(SwapTiles tiles) {
    return std::make_shared<TileSwap>(std::move(tiles));
}

}  // namespace mg
