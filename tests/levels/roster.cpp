#include "roster.h"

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

}  // namespace mg
