// What must hold of every level, checked on its real module and pack.
#include <gtest/gtest.h>

#include <fstream>

#include "agreement.h"
#include "autoplay/random_play.h"
#include "autoplay/route.h"
#include "autoplay/solver.h"
#include "fair_play.h"
#include "roster.h"

namespace mg {
namespace {

using namespace autoplay;

struct LevelTest : testing::TestWithParam<int> {
    Faults faults;

    /// What stops one attempt is one more fault, and the others go on.
    void attempt(const std::string& what, const std::function<void(const Player&)>& play) {
        try {
            const LoneGame game(GetParam());
            play(game.player);
        } catch (const std::exception& error) {
            faults.add(what, error.what());
        }
    }

    void TearDown() override {
        const std::string report = faults.report(levelName(GetParam()));
        if (!report.empty()) FAIL() << report;
    }
};

TEST_P(LevelTest, RulesAndDrawingsAgree) {
    HeadlessDevice device;
    const LevelRoot& level = loadAlone(device, GetParam());
    checkAgreement(level.rules(), level.pack(), faults);
}

TEST_P(LevelTest, ItsRoutesHold) {
    const auto routes = routesOf(GetParam());
    for (const auto& file : routes) {
        attempt(file.filename(), [&](const Player& player) {
            replay(player, readFile(file));
            if (file == routes.front()) playStep(player, "expect escaped");
        });
    }
}

TEST_P(LevelTest, TheSolverEscapesAndItsRouteReplays) {
    std::string route;
    attempt("--solve", [&](const Player& player) { route = solve(player); });
    attempt("the route of --solve", [&](const Player& player) { replay(player, route); });
}

TEST_P(LevelTest, RandomPlayMeetsNoDeadEndAndMixesNoSlots) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        attempt("--random " + std::to_string(seed), [&](const Player& player) {
            playAtRandom(player, seed, [&] { checkSlots(player, faults); });
            solve(player, {.after = [&](const Move&) { checkSlots(player, faults); }});
        });
    }
}

TEST_P(LevelTest, EveryControlIsFairToAFinger) {
    std::set<std::string> measured;
    const auto measure = [&](const Player& player) {
        if (player.escaped() || player.device().stage().busy()) return;
        measured.insert(player.board().sceneName());
        checkFairPlay(player, faults);
        checkSlots(player, faults);
    };
    attempt("--solve", [&](const Player& player) {
        const auto look = [&](const Move&) { measure(player); };
        solve(player, {look, look});
    });
    attempt("its route", [&](const Player& player) {
        std::ifstream route(routesOf(GetParam()).front());
        player.settle();
        for (std::string line; std::getline(route, line); measure(player)) playStep(player, line);
    });
    // Where play did not get to, a scene is measured as it would first be seen.
    attempt("unvisited scenes", [&](const Player& player) {
        for (const auto& [name, scene] : player.board().rules().scenes) {
            if (measured.contains(name) || player.escaped()) continue;
            try {
                player.board().showScene(name);
                checkFairPlay(player, faults);
            } catch (const std::exception& error) {
                faults.add(name, error.what());
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Every, LevelTest, testing::ValuesIn(levelNumbers()),
                         [](const auto& level) { return levelName(level.param); });

}  // namespace
}  // namespace mg
