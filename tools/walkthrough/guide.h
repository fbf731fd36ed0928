// A level's way out as a player would be told it: the steps that matter, in order, each with pictures of
// the game where the finger goes.
#pragma once

#include <filesystem>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace mg::walkthrough {

/// Where a finger goes, in stage units.
struct Mark {
    Point at;
    std::optional<Point> to;  ///< where a drag lets go
    std::string badge;        ///< a number beside it: how often, or in which order
};

struct Shot {
    std::string file;  ///< beside the page
    std::string caption;
    std::vector<Mark> marks;
};

struct Step {
    std::string where;  ///< the room, and the close-up in it
    std::string text;
    std::vector<Shot> shots;
    std::string puzzle;  ///< the scene of the puzzle that it solves, if it solves one
};

/// What a step says where a drawing names nothing: a label is missing.
inline constexpr std::array unnamed{"the marked place",           "a closer look",  "a lock", "the lock",
                                    "where the picture leads on", "the marked item"};

struct Guide {
    int level = 0;
    std::string cover;  ///< the picture of its start screen
    std::vector<Step> steps;
};

/// Finds the way out of the level with the solver, plays it again from the start and keeps what matters.
/// Its pictures go into `folder`, and its shots name them as `folder`'s last part followed by the file.
Guide writeGuide(int level, const std::filesystem::path& folder);

/// The page of the guide, which needs nothing but its pictures.
std::string page(const Guide& guide);

}  // namespace mg::walkthrough
