// What must hold of every level, checked on its real module and pack.
#include <gtest/gtest.h>

#include <fstream>

#include "../scratch_folder.h"
#include "agreement.h"
#include "autoplay/random_play.h"
#include "autoplay/route.h"
#include "autoplay/solver.h"
#include "fair_play.h"
#include "platform/sdl/camera.h"
#include "roster.h"
#include "walkthrough/guide.h"

namespace mg {
namespace {

using namespace autoplay;

// Runs each test below once for every level number, which GetParam() gives. A test can put what it
// finds into `faults` and go on, and TearDown turns the list into a single failure.
struct LevelTest : testing::TestWithParam<int> {
    Faults faults;

    /// What stops one attempt is one more fault, and the others go on.
    void attempt(const std::string& what, const std::function<void(const Player&)>& play) {
        try {
            // A new game for each attempt, so nothing one did carries over to the next. It is
            // built inside the try, so a level that throws while loading is listed as well.
            const LoneGame game(GetParam());
            play(game.player);
        } catch (const std::exception& error) {
            faults.add(what, error.what());
        }
    }

    // GoogleTest calls this even after a fatal ASSERT in the body, so what was gathered up to then
    // is still reported.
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

/// How far two photos differ over rows `top` to `bottom`: the mean of each colour's difference, 0 to 255.
double difference(const sdl::Photo& one, const sdl::Photo& other, int top, int bottom) {
    // Both photos must have the same width, since `one.width` indexes the two. `bottom` is left
    // out and must be greater than `top`, as equal ones would divide by zero.
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < one.width; ++x) {
            const std::uint32_t a = one.pixels[y * one.width + x], b = other.pixels[y * one.width + x];
            // The shifts pick three colour bytes and leave out the top one. Both go to int first,
            // because unsigned values would wrap where the second is larger. A pixel off by 30 in
            // one colour adds 30 here, which is 10 once divided by three.
            for (const unsigned shift : {0U, 8U, 16U})
                sum += std::abs(static_cast<int>(a >> shift & 0xFFU) - static_cast<int>(b >> shift & 0xFFU));
        }
    }
    return sum / (3.0 * one.width * (bottom - top));
}

TEST_P(LevelTest, ItsStartScreenShowsARoomInOnePicture) {
    HeadlessDevice device;
    const LevelRoot& level = loadAlone(device, GetParam());
    Stage stage;
    Node& start = stage.root().add(level.pack().scene("start"));
    // The room under the title is one picture, so that the start screen costs one backdrop to decode.
    const std::vector<Stamp> stamps = stage.stamps();
    ASSERT_FALSE(stamps.empty());
    EXPECT_TRUE(stamps.front().picture->opaque &&
                stamps.front().toStage(stamps.front().picture->box) == stageRect);
    // Counts the pictures in a drawing and all under it, but turns back at the start button
    // without looking inside.
    const std::function<int(const Art&)> picturesBesideTheButton = [&](const Art& art) {
        if (art.name == "startbtn") return 0;
        int count = art.picture ? 1 : 0;
        for (const Art& child : art.children) count += picturesBesideTheButton(child);
        return count;
    };
    EXPECT_EQ(picturesBesideTheButton(start.art()), 1);

    sdl::Camera camera(400, 240);
    // Kept as a copy, so that later shots by this camera cannot change it.
    const sdl::Photo shown = camera.shoot(stage);
    // The veil under the title leaves the top rows as they are; the title lies over the rows below them.
    constexpr int clear = 36, titleTop = 136, titleBottom = 182;
    double nearest = 255;
    std::string room;
    std::optional<sdl::Photo> itself;
    for (const auto& [name, scene] : level.rules().scenes) {
        if (!scene.roomFlag) continue;
        Stage alone;
        alone.root().add(level.pack().scene(name));
        const sdl::Photo& photo = camera.shoot(alone);
        // Only the rows free of veil and title decide which room it is. The commas keep three
        // assignments under one if, so value, name and photo belong to the same room.
        if (const double apart = difference(shown, photo, 0, clear); apart < nearest)
            nearest = apart, room = name, itself = photo;
    }
    ASSERT_TRUE(itself);
    EXPECT_LT(nearest, 6.0) << "the start screen is most like " << room;
    EXPECT_GT(difference(shown, *itself, titleTop, titleBottom), 12.0) << "no title over " << room;
}

TEST_P(LevelTest, EachRoomLiesOnAnOpaqueBackdrop) {
    HeadlessDevice device;
    const LevelRoot& level = loadAlone(device, GetParam());
    // A room's first picture covers the stage, so nothing of the room before it shows through a gap.
    for (const auto& [name, scene] : level.rules().scenes) {
        if (!scene.roomFlag) continue;
        Stage stage;
        stage.root().add(level.pack().scene(name));
        const std::vector<Stamp> stamps = stage.stamps();
        // The order matters: front() may be called only once the list is known not to be empty.
        if (stamps.empty() || !stamps.front().picture->opaque ||
            stamps.front().toStage(stamps.front().picture->box) != stageRect)
            faults.add(name, "its first picture does not cover the stage");
    }
}

/// Every picture under `art` that nothing around it moves, as it lies on the stage.
void stillPictures(const Art& art, const Matrix& toStage, std::vector<Rect>& out) {
    // One pose that is not the identity counts as moving, and then the whole branch is left out,
    // since children move with what holds them. A drawing without poses is still.
    if (std::ranges::any_of(art.poses, [](const Pose& pose) { return pose.matrix != Matrix{}; })) return;
    // Offsets add up on the way down: a drawing at 10, 0 inside one at 5, 0 has its box moved by
    // 15, 0.
    const Matrix here = toStage * Matrix::translation(art.at);
    if (art.picture) out.push_back(here(art.picture->box));
    for (const Art& child : art.children) stillPictures(child, here, out);
}

TEST_P(LevelTest, ItsCloseUpsKeepNothingStillOffTheStage) {
    HeadlessDevice device;
    const LevelRoot& level = loadAlone(device, GetParam());
    // What never moves cannot come into view, and off the stage it would only cost bytes and decoding.
    const Rect stage{-stageOverhang, -stageOverhang, stageRect.w + 2 * stageOverhang,
                     stageRect.h + 2 * stageOverhang};
    for (const auto& [name, scene] : level.rules().scenes) {
        if (scene.roomFlag) continue;
        std::vector<Rect> still;
        stillPictures(level.pack().scene(name), {}, still);
        for (const Rect& box : still) {
            // Cutting a box to the stage leaves it unchanged only if it lies wholly inside; one
            // that is 2 units over an edge comes back 2 units smaller and is listed.
            if (box.intersection(stage) != box)
                faults.add(name, "a still picture reaches off the stage to " + std::to_string(box.x) + ", " +
                                     std::to_string(box.y) + ", " + std::to_string(box.x + box.w) + ", " +
                                     std::to_string(box.y + box.h));
        }
    }
}

TEST_P(LevelTest, ItsRoutesHold) {
    const auto routes = routesOf(GetParam());
    for (const auto& file : routes) {
        attempt(file.filename(), [&](const Player& player) {
            replay(player, readFile(file));
            // routesOf puts the main route first, and that one alone has to end in an escape. The
            // others need only play through without an exception.
            if (file == routes.front()) playStep(player, "expect escaped");
        });
    }
}

TEST_P(LevelTest, TheSolverEscapesAndItsRouteReplays) {
    // Lives outside both attempts because each has its own game. If the solver throws, this stays
    // empty and the second attempt replays an empty route.
    std::string route;
    attempt("--solve", [&](const Player& player) { route = solve(player); });
    attempt("the route of --solve", [&](const Player& player) { replay(player, route); });
}

TEST_P(LevelTest, RandomPlayMeetsNoDeadEndAndMixesNoSlots) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        attempt("--random " + std::to_string(seed), [&](const Player& player) {
            playAtRandom(player, seed, [&] { checkSlots(player, faults); });
            // Goes on in the same game from wherever random play left it, so the solver has to
            // find a way out of that state too.
            solve(player, {.after = [&](const Move&) { checkSlots(player, faults); }});
        });
    }
}

TEST_P(LevelTest, EveryControlIsFairToAFinger) {
    // Shared by three attempts: the first two note the scenes they measure, and the last takes
    // what is left, so it must stay last.
    std::set<std::string> measured;
    const auto measure = [&](const Player& player) {
        // Nothing is measured while the stage is busy; a scene met then counts as unvisited until
        // it is met again.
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
            // A scene that throws is listed under its own name and the loop goes on; the catch in
            // `attempt` would end it for all the scenes left.
            try {
                player.board().showScene(name);
                checkFairPlay(player, faults);
            } catch (const std::exception& error) {
                faults.add(name, error.what());
            }
        }
    });
}

TEST_P(LevelTest, ItsWalkthroughNamesEveryStepAndShowsEveryLockWithItsClues) {
    const ScratchFolder folder;
    const walkthrough::Guide guide = walkthrough::writeGuide(GetParam(), folder.path / "pictures");
    // Points into guide.steps, so the guide must stay alive and unchanged while this is in use.
    // Where two steps name one puzzle, the later is kept.
    std::map<std::string, const walkthrough::Step*> solved;
    for (const walkthrough::Step& step : guide.steps) {
        for (const char* unnamed : walkthrough::unnamed) {
            if (step.text.find(unnamed) != std::string::npos)
                faults.add(step.where, "a drawing names nothing in: " + step.text);
        }
        for (const walkthrough::Shot& shot : step.shots) {
            const auto file = folder.path / shot.file;
            // exists() comes first because file_size() throws for a missing file.
            if (!std::filesystem::exists(file) || std::filesystem::file_size(file) < 1000)
                faults.add(step.where, "no picture " + shot.file);
        }
        if (step.shots.empty()) faults.add(step.where, "no picture for: " + step.text);
        if (!step.puzzle.empty()) solved[step.puzzle] = &step;
    }
    if (guide.steps.empty() || !guide.steps.back().text.ends_with("escaped."))
        faults.add("the walkthrough", "does not end with the escape");
    HeadlessDevice device;
    for (const auto& [name, scene] : loadAlone(device, GetParam()).rules().scenes) {
        for (const Puzzle& puzzle : scene.puzzles) {
            const auto step = solved.find(puzzle.scene);
            if (step == solved.end()) {
                faults.add(puzzle.scene, "the walkthrough never solves it");
                continue;
            }
            const auto shots = step->second->shots;
            // Captions must match exactly, and so must their number: two clues with one shot
            // captioned "The clue" are a fault, and so are three such shots.
            const auto clues =
                std::ranges::count(shots, std::string("The clue"), &walkthrough::Shot::caption);
            if (clues != std::ssize(puzzle.clues))
                faults.add(puzzle.scene, "the walkthrough shows " + std::to_string(clues) + " of its clues");
            const bool answered =
                std::ranges::any_of(shots, [](const auto& shot) { return !shot.marks.empty(); });
            // Without shots `answered` is false, so back() is not reached on an empty list.
            if (!answered || shots.back().caption != "Opened")
                faults.add(puzzle.scene, "the walkthrough gives no answer, or does not show it open");
        }
    }
    const std::string page = walkthrough::page(guide);
    for (const walkthrough::Step& step : guide.steps) {
        if (page.find(step.shots.front().file) == std::string::npos)
            faults.add(step.where, "the page lacks a picture");
    }
}

// levelName also names the tests, as in Every/LevelTest.ItsRoutesHold/level07.
INSTANTIATE_TEST_SUITE_P(Every, LevelTest, testing::ValuesIn(levelNumbers()),
                         [](const auto& level) { return levelName(level.param); });

}  // namespace
}  // namespace mg
