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

}  // namespace mg
