// The levels that the build knows of, and their routes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mg {

std::vector<int> levelNumbers();
/// "level07"
std::string levelName(int number);
/// levelNN.route, whether it is there or not, and then every levelNN-*.route.
std::vector<std::filesystem::path> routesOf(int number);

/// A level's main route, cut before its last drop, which is the one that leads out.
struct RouteToTheWayOut {
    std::vector<std::string> steps;
    std::string wayOut;
};
RouteToTheWayOut routeToTheWayOut(int number);

}  // namespace mg
