/*
 * Turns a level's number into its name, finds its route files in the ROUTES folder by that name,
 * and splits the main one, which must stay first in the list, at its last drag.
 */
#include "roster.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace mg {

std::vector<int> levelNumbers() {
    return {LEVEL_NUMBERS};
}

std::string levelName(int number) {
    return (number < 10 ? "level0" : "level") + std::to_string(number);
}

std::vector<std::filesystem::path> routesOf(int number) {
    std::vector routes{std::filesystem::path(ROUTES) / (levelName(number) + ".route")};
    for (const auto& entry : std::filesystem::directory_iterator(ROUTES)) {
        const std::filesystem::path& file = entry.path();
        if (file.stem().string().starts_with(levelName(number) + '-') && file.extension() == ".route") {
            routes.push_back(file);
        }
    }
    return routes;
}

RouteToTheWayOut routeToTheWayOut(int number) {
    std::ifstream file(routesOf(number).front());
    RouteToTheWayOut route;
    for (std::string line; std::getline(file, line);) route.steps.push_back(line);
    const auto wayOut = std::ranges::find_if(route.steps.rbegin(), route.steps.rend(),
                                             [](const std::string& line) { return line.starts_with("drag "); });
    if (wayOut == route.steps.rend()) throw std::runtime_error(levelName(number) + "'s route never drops anything");
    route.wayOut = *wayOut;
    // base() points one past the line found, so one less is the drag itself. With five lines and
    // the last drag at index 3, the first three stay. The drag is copied beforehand because
    // erasing destroys it.
    route.steps.erase(wayOut.base() - 1, route.steps.end());
    return route;
}

}  // namespace mg
