// The tile swap family on four tiles in a square, worked by touch.
#include <gtest/gtest.h>

#include "puzzles/tile_swap.h"
#include "tile_board.h"

namespace mg {
namespace {

using namespace std::chrono_literals;

const std::vector<int> start{2, 1, 3, 4}, goal{1, 2, 3, 4};

/// The square of tiles, each linked to those beside, above and below it.
struct TileSwapTest : TileBoard {
    TileSwapTest()
        : TileBoard(tileSquare(),
                    tileSwap({.start = start, .goal = goal, .partners = gridLinks(2, 2), .successDelay = 300ms})) {}
    void restore() override {
        for (int tile = 1; tile <= 4; ++tile) (*node)[numbered("a", tile)].showFrame(start[tile - 1]);
    }
};

TEST_F(TileSwapTest, OnlyAPartnerOfTheSelectedTileExchangesWithIt) {
    const std::vector<std::pair<const char*, std::vector<int>>> cases{
        {"a1 a1", start},               // a tile is not its own partner
        {"a1 a4", start},               // nor is the one across the corner
        {"a1 a4 a2 a4", {2, 4, 3, 1}},  // and that press selects nothing
        {"a2 a4", {2, 4, 3, 1}},
        {"a4 a2", {2, 4, 3, 1}},
    };
    for (const auto& [presses, after] : cases) {
        show();
        press(presses);
        EXPECT_EQ(pictures(), after) << presses;
    }
    EXPECT_EQ(solvings, 0);
}

TEST_F(TileSwapTest, TheGoalOpensOnlyOnceTheClueIsSeenAndAfterItsDelay) {
    clueSeen = false;
    press("a1 a2");
    device.settle();
    EXPECT_EQ(solvings, 0);
    press("a2 a1");
    EXPECT_EQ(pictures(), start) << "the tiles stopped at the goal";

    clueSeen = true;
    press("a1");
    touch("a2");
    device.advance(600ms);
    EXPECT_EQ(solvings, 0) << "it opened before its delay";
    press("a3 a4");
    EXPECT_EQ(solvings, 1);
    EXPECT_EQ(pictures(), goal) << "the tiles still moved once the goal was met";
}

TEST_F(TileSwapTest, LeavingDuringAnExchangeOrTheDelayOpensNothing) {
    for (const auto wait : {200ms, 600ms}) {
        show();
        press("a1");
        touch("a2");
        device.advance(wait);
        node->remove();
        node = nullptr;
        device.settle();
        EXPECT_EQ(solvings, 0) << "left after " << wait.count() << " ms";
    }
}

TEST(TileSwapSolution, SolvesTilesThatFallIntoSeparateGroups) {
    // Two rows of three, each reversed, with no link between the rows.
    const Links rows{{2}, {1, 3}, {2}, {5}, {4, 6}, {5}};
    const std::vector<int> goal{1, 2, 3, 4, 5, 6};
    const auto taps = tileSwap({.start = {3, 2, 1, 6, 5, 4}, .goal = goal, .partners = rows})->solution();
    std::vector<int> pictures{3, 2, 1, 6, 5, 4};
    ASSERT_EQ(taps.size() % 2, 0U);
    for (std::size_t i = 0; i < taps.size(); i += 2) {
        const int first = std::stoi(taps[i].substr(1)), second = std::stoi(taps[i + 1].substr(1));
        ASSERT_TRUE(std::ranges::count(rows[first - 1], second))
            << taps[i] << " is not linked to " << taps[i + 1];
        std::swap(pictures[first - 1], pictures[second - 1]);
    }
    EXPECT_EQ(pictures, goal);
}

}  // namespace
}  // namespace mg
