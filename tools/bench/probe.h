// The bench runs each measurement in a fresh copy of itself, a probe, so that no figure inherits the memory,
// threads or caches of another. A probe says what it found as lines of "name value" on its output.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mg::bench {

using Clock = std::chrono::steady_clock;

/// What one probe said, and when it was started.
struct Readings {
    std::map<std::string, double> values;
    Clock::time_point started;
    std::string failure;  ///< empty if the probe ended well

    /// Throws if the probe did not say it.
    double at(const std::string& name) const;
};

/// Runs this program again with `arguments` and waits for it. `onXvfb` runs it in a window on a virtual X
/// display of its own, where SDL waits for events without polling.
Readings runProbe(const std::vector<std::string>& arguments, bool onXvfb = false);
/// Whether Xvfb is there to be used.
bool haveXvfb();

/// What a probe says to the bench.
void say(const std::string& name, double value);
/// The steady clock in milliseconds; it is the same for every process on the machine.
double clockMillis(Clock::time_point at = Clock::now());
double millisSince(Clock::time_point start);

/// The process's largest and present resident memory, in MiB.
double peakMemory();
double residentMemory();
/// CPU time of all its threads, in seconds.
double cpuSeconds();

/// An empty folder of its own, removed with all it holds when this goes.
struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path path;
};

/// The median, or the share-th of the sorted values; 0 for none.
double median(std::vector<double> values);
double percentile(std::vector<double> values, double share);

}  // namespace mg::bench
