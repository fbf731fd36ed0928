// A room's small copy of a close-up is restored from the same flags as the close-up itself, so the two must
// look alike at every point of play: the same frame and the same visibility for every part they share.
#include <gtest/gtest.h>

#include <string>
#include <map>

#include "autoplay/route.h"
#include "roster.h"

namespace mg {
namespace {

using namespace autoplay;

struct Look {
    int frame;
    bool visible;
    bool operator==(const Look&) const = default;
};

/// Every named part inside `top`, by its path below it.
std::map<std::string, Look> looksIn(Node& top) {
    std::map<std::string, Look> looks;
    forEachIn(top, [&](Node& node) {
        if (node.name().empty()) return;
        std::string path = node.name();
        for (const Node* above = node.parent(); above && above != &top; above = above->parent()) {
            if (!above->name().empty()) path.insert(0, above->name() + ".");
        }
        looks.emplace(path, Look{node.frame(), node.visible()});
    });
    return looks;
}

std::vector<std::string> copiesIn(Node& room) {
    std::vector<std::string> copies;
    forEachIn(room, [&](Node& node) {
        if (node.art().copy) copies.push_back(node.name());
    });
    return copies;
}

Node* copyIn(Node& room, const std::string& scene) {
    Node* found = nullptr;
    forEachIn(room, [&](Node& node) {
        if (node.art().copy && node.name() == scene) found = &node;
    });
    return found;
}

/// Shows each room and, for each of its copies, the close-up; then tells every part that differs.
std::string disagreements(const Player& player) {
    Board& board = player.board();
    std::string found;
    for (const auto& [room, rules] : board.rules().scenes) {
        if (!rules.roomFlag) continue;
        board.showScene(room);
        for (const std::string& scene : copiesIn(board.sceneNode())) {
            board.showScene(scene);
            const auto shown = looksIn(board.sceneNode());
            board.showScene(room);
            for (const auto& [path, look] : looksIn(*copyIn(board.sceneNode(), scene))) {
                const auto there = shown.find(path);
                if (there == shown.end() || there->second == look) continue;
                found.append("\n  ").append(room).append("'s copy of ").append(scene).append(": ").append(path);
                found.append(" at frame ").append(std::to_string(look.frame)).append(look.visible ? "" : " (hidden)");
                found.append(", but at frame ").append(std::to_string(there->second.frame));
                found.append(there->second.visible ? "" : " (hidden)").append(" in the close-up");
            }
        }
    }
    return found;
}

struct RoomCopiesTest : testing::TestWithParam<int> {};

TEST_P(RoomCopiesTest, EveryCopyLooksLikeItsCloseUpAtTheStartAndBeforeTheWayOut) {
    {
        const LoneGame game(GetParam());
        EXPECT_EQ(disagreements(game.player), "") << "at the start";
    }
    const LoneGame game(GetParam());
    game.player.settle();
    for (const std::string& step : routeToTheWayOut(GetParam()).steps) playStep(game.player, step);
    EXPECT_EQ(disagreements(game.player), "") << "before the way out";
}

// Left out by design: level 7's rules hide the skull in its room copy, and level 15's knife counts play whenever
// their close-up is shown, which a copy never does.
INSTANTIATE_TEST_SUITE_P(Levels, RoomCopiesTest,
                         testing::Values(1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20),
                         [](const testing::TestParamInfo<int>& info) { return levelName(info.param); });

}  // namespace
}  // namespace mg
