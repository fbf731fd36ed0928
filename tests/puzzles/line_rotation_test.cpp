// The line rotation family on a 2 by 2 grid, worked by touch: each button turns one row or column one cell on.
#include <gtest/gtest.h>

#include "puzzles/line_rotation.h"
#include "tile_board.h"

namespace mg {
namespace {

using namespace std::chrono_literals;

const std::vector<int> start{2, 1, 3, 4}, goal{1, 2, 3, 4};

/// The square of tiles, and the eight buttons of gridLines(2) in a row below them.
Art board() {
    Art scene = tileSquare();
    for (int button = 0; button < 8; ++button) {
        scene.children.push_back(
            {.name = numbered("bt", button + 1), .area = Rect{60.0F * static_cast<float>(button), 400, 50, 50}});
    }
    return scene;
}

struct LineRotationTest : TileBoard {
    LineRotationTest()
        : TileBoard(board(), lineRotation({.start = start, .goal = goal, .lines = gridLines(2), .successDelay = 200ms})) {}
};

TEST_F(LineRotationTest, TheLinesOfASquareGridRunDownLeftUpAndRight) {
    const std::vector<std::vector<int>> lines{{1, 3}, {2, 4}, {2, 1}, {4, 3}, {4, 2}, {3, 1}, {3, 4}, {1, 2}};
    EXPECT_EQ(gridLines(2), lines);
    EXPECT_EQ(gridLines(4)[4], (std::vector{4, 3, 2, 1})) << "the first row, left";
    EXPECT_EQ(gridLines(4)[8], (std::vector{16, 12, 8, 4})) << "the last column, up";
}

TEST_F(LineRotationTest, EachPressTurnsItsLineOneCellOn) {
    EXPECT_EQ(pictures(), start) << "the tiles are set when it is armed";
    const std::vector<std::pair<const char*, std::vector<int>>> cases{
        {"bt1", {3, 1, 2, 4}},      // the first column down: the last picture comes round to the top
        {"bt1 bt6", {2, 1, 3, 4}},  // and the same column up undoes it
        {"bt4", {2, 1, 4, 3}},
    };
    for (const auto& [presses, after] : cases) {
        show();
        press(presses);
        EXPECT_EQ(pictures(), after) << presses;
    }
    EXPECT_EQ(solvings, 0);
}

TEST_F(LineRotationTest, APressDuringAMoveReachesNothingAndTheGoalOpensAfterItsDelay) {
    touch("bt3");
    device.advance(200ms);
    touch("bt1");
    device.advance(400ms);
    EXPECT_EQ(pictures(), goal) << "the second press moved a line during the first move";
    EXPECT_EQ(solvings, 0) << "it opened before its delay";
    device.advance(300ms);
    EXPECT_EQ(solvings, 1);
    EXPECT_EQ(puzzle->solution(), std::vector<std::string>{"bt3"});
}

TEST_F(LineRotationTest, LeavingDuringTheDelayOpensNothing) {
    touch("bt3");
    device.advance(600ms);
    node->remove();
    node = nullptr;
    device.settle();
    EXPECT_EQ(solvings, 0);
}

}  // namespace
}  // namespace mg
