/*
 * Starts probes and collects what they say, and gives the probes their clocks, meters and scratch
 * folders. runProbe spawns the program with its output in a pipe and its errors in a temporary
 * file, reads the pipe to its end, waits for the child and parses the lines that say() wrote
 * there. Memory is read from /proc and CPU time from getrusage, both for the calling process, so
 * they must be called within the probe that is measured.
 */
#include "bench/probe.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/device.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace mg::bench {
namespace {

/// A line of /proc/self/status such as "VmHWM:  123456 kB", in MiB.
double statusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a key from matching a longer name. stod skips the blanks and stops at
        // the unit, so "VmHWM:  123456 kB" gives 123456 / 1024 = 120.6. A key that is not there
        // gives 0.
        if (line.starts_with(key + ':')) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

std::string lastLineOf(std::FILE* file) {
    // The child wrote through a duplicate of this descriptor, which shares its position, so the
    // file stands at its end until rewound.
    std::rewind(file);
    std::string last;
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
        if (line[0] != '\n') last = line;
    }
    if (!last.empty() && last.back() == '\n') last.pop_back();
    return last;
}

// Reading stops at the first pair that is not a word and a number, and what follows is dropped. A
// name said twice keeps its last value.
Readings parse(const std::string& output) {
    Readings readings;
    std::istringstream lines(output);
    std::string name;
    for (double value = 0; lines >> name >> value;) readings.values[name] = value;
    return readings;
}

}  // namespace

double Readings::at(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw std::runtime_error("a probe did not say " + name);
    return found->second;
}

// A probe that cannot be started throws; one that starts and then fails is returned with `failure`
// set, along with whatever it had said by then.
Readings runProbe(const std::vector<std::string>& arguments, bool onXvfb) {
    std::vector<std::string> words{"bench"}, settings;
    // The program needs its full path here, because /proc/self/exe would not name the bench once
    // xvfb-run is the process that starts it.
    if (onXvfb) words = {"xvfb-run", "-a", "-s", "-screen 0 1280x768x24", programFolder() / "bench"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    for (char** setting = environ; *setting; ++setting) {
        // The old setting is left out, not just followed by the new one, since a lookup in an
        // environment with duplicates may find the first.
        if (!onXvfb || !std::string_view(*setting).starts_with("SDL_VIDEODRIVER="))
            settings.emplace_back(*setting);
    }
    if (onXvfb) settings.emplace_back("SDL_VIDEODRIVER=x11");
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> out;
        out.reserve(strings.size() + 1);
        for (std::string& text : strings) out.push_back(text.data());
        out.push_back(nullptr);
        return out;
    };
    // These point into the strings of `words` and `settings`, which must not change or go before
    // the spawn.
    std::vector<char*> argv = pointers(words), envp = pointers(settings);

    // The probe's complaints are kept aside, and only the last one is shown if it fails.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(std::tmpfile(), std::fclose);
    int output[2];
    if (!errors || pipe(output) != 0) throw std::runtime_error("cannot start a probe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors.get()), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    pid_t child = 0;
    // Taken before the spawn, so that creating the process is part of a measured start.
    const Clock::time_point started = Clock::now();
    const int failed =
        onXvfb ? posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data())
               : posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the read below would never see the end of the output.
    close(output[1]);
    std::string text;
    char buffer[4096];
    // Reading comes before waitpid: a child that had filled the pipe would block, and waiting for
    // it first would never end.
    for (ssize_t got = 0; (got = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(output[0]);
    if (failed != 0) throw std::runtime_error("cannot start a probe");

    int status = 0;
    waitpid(child, &status, 0);
    Readings readings = parse(text);
    readings.started = started;
    // A child killed by a signal has not exited in this sense, so a crash counts as a failure even
    // without a word on stderr.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        readings.failure = lastLineOf(errors.get());
        if (readings.failure.empty()) readings.failure = "the probe " + arguments.front() + " died";
    }
    return readings;
}

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the chosen name over the six X's in place, so it needs a string of our own to
    // change.
    std::string name = std::filesystem::temp_directory_path() / "morrowgate-bench-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw.
    std::filesystem::remove_all(path, ignored);
}

bool haveXvfb() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((std::filesystem::path(folder) / "xvfb-run").c_str(), X_OK) == 0) return true;
    }
    return false;
}

void say(const std::string& name, double value) {
    // The default six digits would turn a clock of 123456789.25 ms into 1.23457e+08 and lose the
    // milliseconds.
    std::cout << name << ' ' << std::setprecision(15) << value << std::endl;
}

double clockMillis(Clock::time_point at) {
    return std::chrono::duration<double, std::milli>(at.time_since_epoch()).count();
}

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double peakMemory() {
    return statusMiB("VmHWM");
}

double residentMemory() {
    return statusMiB("VmRSS");
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // This takes the nearest rank and does not interpolate: for four values the median is rank 2,
    // the lower of the middle two, and for five it is ceil(2.5) = 3. The clamp lets a share of 0
    // give the smallest value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace mg::bench
