// bench [--quick]    measures the figures that the game is to reach and prints them as a table
// It runs its probes as copies of itself: bench --probe KIND ARGUMENTS..., see probes.h.
#include <iostream>
#include <regex>

#include "bench/probes.h"
#include "bench/report.h"

namespace mg::bench {

// A level counts only if its pack and its library carry the same digits: level7.pack needs
// level7.so beside it. A directory is listed in no particular order, hence the sort, which is by
// number and puts 10 after 9.
std::vector<int> levelsIn(const std::filesystem::path& modules) {
    std::vector<int> numbers;
    const std::regex pack("level([0-9]+)\\.pack");
    for (const auto& entry : std::filesystem::directory_iterator(modules)) {
        std::smatch match;
        // The match keeps iterators into this string, so it must be a named local that outlives
        // the uses of `match`.
        const std::string name = entry.path().filename();
        if (!std::regex_match(name, match, pack)) continue;
        if (std::filesystem::exists(modules / ("level" + match[1].str() + ".so")))
            numbers.push_back(std::stoi(match[1]));
    }
    std::ranges::sort(numbers);
    return numbers;
}

namespace {

// A missing argument makes at() throw and a word that is no number makes stoi throw, so a
// malformed call ends in main's handler like any other failure.
void probe(const std::vector<std::string>& arguments) {
    const std::string& kind = arguments.at(0);
    const auto number = [&](std::size_t i) { return std::stoi(arguments.at(i)); };
    if (kind == "first-frame") {
        probeFirstFrame(arguments.at(1));
    } else if (kind == "window") {
        probeWindow(number(1), std::chrono::seconds(number(2)));
    } else if (kind == "route") {
        probeRoute(number(1), number(2));
    } else if (kind == "growth") {
        probeGrowth(number(1));
    } else {
        throw std::runtime_error("no such probe: " + kind);
    }
}

}  // namespace
}  // namespace mg::bench

// Exits with 0 when done, 1 on an exception and 2 on wrong usage. When this process is a probe,
// the line written to stderr for an exception is what the parent bench picks up as the reason of
// the failure.
int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    try {
        if (!words.empty() && words[0] == "--probe") {
            mg::bench::probe({words.begin() + 1, words.end()});
        } else if (words.empty() || (words.size() == 1 && words[0] == "--quick")) {
            mg::bench::report(words.empty() ? mg::bench::fullPace : mg::bench::quickPace);
        } else {
            std::cerr << "usage: bench [--quick]\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
