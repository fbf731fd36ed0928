/*
 * Turns the readings of many probes into one table of goals, results and verdicts. report() first
 * sets the environment that the probes inherit, then measures the start, each level, the growth
 * and the disk, and each measurement appends its rows to a shared list that is printed at the end.
 * Readings are mostly judged against a yardstick taken on the same machine, such as a bare window
 * or one decoded backdrop. A probe that fails leaves a row saying so, and the measurements after
 * it still run.
 */
#include "bench/report.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>
#include <utility>

#include "bench/probe.h"
#include "bench/probes.h"
#include "platform/device.h"

namespace mg::bench {
namespace {

// Rows are filled by position in this order. Leaving out the last value leaves `met` empty, which
// prints as a blank verdict and not as a miss.
struct Row {
    std::string figure, level, goal, measured, reference;
    std::optional<bool> met;  ///< nothing where it was not measured
};

std::string fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string ms(double value) {
    // One decimal below ten and none from there on: 9.4 stays "9.4 ms" and 123.4 becomes "123 ms".
    return fixed(value, value < 10 ? 1 : 0) + " ms";
}

std::string times(double ratio) {
    return fixed(ratio, 2) + " ×";
}

/// Runs the probe, or leaves word of why it could not be run.
std::optional<Readings> tryProbe(const std::vector<std::string>& arguments, std::vector<Row>& rows,
                                 const std::string& figure, const std::string& level, bool onXvfb = false) {
    const std::string doing = figure + (level.empty() ? "" : ", level " + level);
    static std::string said;
    // The exchange stores the new text and hands back the old one, so a run of probes for the same
    // figure and level is announced once.
    if (std::exchange(said, doing) != doing) std::clog << "bench: " << doing << std::endl;
    try {
        Readings readings = runProbe(arguments, onXvfb);
        if (readings.failure.empty()) return readings;
        // Such a row has neither goal nor verdict, only the reason in the column of measured
        // values.
        rows.push_back({figure, level, "", "cannot be measured: " + readings.failure, ""});
    } catch (const std::exception& error) {
        rows.push_back({figure, level, "", std::string("cannot be measured: ") + error.what(), ""});
    }
    return std::nullopt;
}

void measureStart(const Pace& pace, std::vector<Row>& rows) {
    const std::vector<std::string> kinds{"nothing", "bare", "game"};
    std::map<std::string, std::vector<double>> took;
    // The bound is inclusive because round 0 is not counted: five rounds asked for means six run.
    for (int round = 0; round <= pace.startRounds; ++round) {
        // The kinds take turns within a round, so that a slow spell of the machine falls on all
        // three and not on one.
        for (const std::string& kind : kinds) {
            const auto readings =
                tryProbe({"--probe", "first-frame", kind}, rows, "start to first frame", "");
            // The figure needs all three kinds, so one failure gives it up; tryProbe has already
            // left the row that says why.
            if (!readings) return;
            // The first round only warms the file cache.
            if (round > 0) took[kind].push_back(readings->at("frame") - clockMillis(readings->started));
        }
    }
    const double game = median(took["game"]), bare = median(took["bare"]);
    // With a game at 240 ms and a bare window at 200 ms this shows 1.20 × and is met, as the limit
    // is then 300 ms.
    rows.push_back(
        {"start to first frame", "", "≤ 1.5 ×", times(game / bare) + " (" + ms(game) + ")",
         "bare SDL window " + ms(bare) + ", of which starting this program " + ms(median(took["nothing"])),
         game <= 1.5 * bare});
}

// The route probe and the window probe are independent, and the failure of one still leaves the
// rows that the other can fill. `worstPeak` is only ever raised here, so the caller must set it
// before the first level and carry it through all of them.
void measureLevel(const Pace& pace, int number, std::vector<Row>& rows, double& worstPeak) {
    const std::string level = std::to_string(number);
    const auto route = tryProbe({"--probe", "route", level, std::to_string(pace.routeTouches)}, rows,
                                "frames over a whole route", level);
    std::vector<double> taps, still, peaks;
    for (int run = 0; run < pace.windowRuns; ++run) {
        const auto window = tryProbe({"--probe", "window", level, std::to_string(pace.idleSeconds)}, rows,
                                     "tap on a level, a still room", level);
        // The runs that ended well before this one are kept and still give a median.
        if (!window) break;
        taps.push_back(window->at("tap"));
        // The probe says a share of one core from 0 to 1; the table wants percent.
        still.push_back(window->at("still") * 100);
        peaks.push_back(window->at("peak"));
    }

    if (route) {
        const double decode = route->at("decode"), frame = route->at("still_frame");
        // This row needs both probes: the tap comes from the window, its yardstick from the route.
        // If decoding takes 12 ms, a tap of 30 ms shows as 2.50 × and anything up to 36 ms is met.
        if (!taps.empty()) {
            const double tap = median(taps);
            rows.push_back(
                {"tap on a level to its start screen", level, "≤ 3 ×",
                 times(tap / decode) + " (" + ms(tap) + ")",
                 "decoding one backdrop " + ms(decode) + ", median of " + fixed(route->at("backdrops"), 0),
                 tap <= 3 * decode});
        }
        std::string played =
            fixed(route->at("frames"), 0) + " frames of " + fixed(route->at("touches"), 0) + " touches";
        // The probe's word for this may be absent, and at() would then throw, so it is looked for
        // first.
        if (route->values.contains("failed_at"))
            played += ", the route failed at line " + fixed(route->at("failed_at"), 0);
        // The 99th percentile is held against a still room's frame, which depends on the machine,
        // but the slowest frame against a fixed 1000 / 60 = 16.67 ms, one picture at 60 a second.
        // The verdict uses the unrounded value: 16.6 ms is printed as "17 ms" and still meets the
        // goal.
        const double p99 = route->at("p99"), worst = route->at("worst");
        rows.push_back({"frames over a route: 99th percentile", level, "≤ 3 ×",
                        times(p99 / frame) + " (" + ms(p99) + ")",
                        "a still room's frame " + ms(frame) + "; " + played, p99 <= 3 * frame});
        rows.push_back({"frames over a route: slowest", level, "≤ 16.7 ms", ms(worst),
                        fixed(route->at("over"), 0) + " frames over", worst <= 1000.0 / 60});
    }
    // The dummy driver has no way to wait for an event, so SDL looks for one every millisecond there.
    std::optional<Readings> onX;
    if (haveXvfb()) {
        onX = tryProbe({"--probe", "window", level, std::to_string(pace.idleSeconds)}, rows, "a still room",
                       level, true);
    }
    if (onX || !still.empty()) {
        // The single run under Xvfb is preferred where there is one, and the median under the
        // dummy driver stands in for it otherwise.
        const double share = onX ? onX->at("still") * 100 : median(still);
        std::string how = "CPU time over " + std::to_string(pace.idleSeconds) + " s";
        how += onX ? " under Xvfb; under the dummy driver, which polls for events, " +
                         fixed(median(still), 2) + "%"
                   : " under the dummy driver, which polls for events: Xvfb would tell better";
        rows.push_back({"a still room", level, "≤ 1% of a core", fixed(share, 2) + "%", how, share <= 1});
    }
    // Memory is judged by the largest run and not by the median. The test for an empty list is
    // needed because max_element would then return the end, which must not be read.
    double peak = peaks.empty() ? 0 : *std::ranges::max_element(peaks);
    std::string where = "in the game's window " + fixed(peak, 0) + " MiB";
    if (route) {
        peak = std::max(peak, route->at("peak"));
        where += ", over its route " + fixed(route->at("peak"), 0) + " MiB";
    }
    // A peak of 0 means that no probe gave a figure, and a row for it would pass as met.
    if (peak > 0)
        rows.push_back({"peak memory", level, "≤ 120 MiB", fixed(peak, 0) + " MiB", where, peak <= 120});
    worstPeak = std::max(worstPeak, peak);
}

void measureGrowth(const Pace& pace, std::vector<Row>& rows) {
    const std::string figure = "growth over " + std::to_string(pace.growthLevels) + " levels opened and left";
    const auto growth = tryProbe({"--probe", "growth", std::to_string(pace.growthLevels)}, rows, figure, "");
    if (!growth) return;
    const double before = growth->at("before"), after = growth->at("after");
    // The difference may be negative if memory was given back, and that meets the goal too.
    rows.push_back({figure, "", "≤ 2 MiB", fixed(after - before, 1) + " MiB",
                    "resident " + fixed(before, 1) + " → " + fixed(after, 1) + " MiB", after - before <= 2});
}

/// The program, the libraries that it and the levels load, and the modules folder.
void measureDisk(std::vector<Row>& rows) {
    const std::filesystem::path build = programFolder();
    std::uintmax_t bytes = std::filesystem::file_size(build / "morrowgate");
    // Starts at 1 for the program itself, whose size is already in `bytes`.
    int files = 1;
    for (const std::string folder : {"lib", "modules"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(build / folder)) {
            const std::string name = entry.path().filename();
            // Only names that begin with "lib" count in the lib folder, while every regular file
            // in modules does, at any depth.
            if (!entry.is_regular_file() || (folder == "lib" && !name.starts_with("lib"))) continue;
            bytes += entry.file_size();
            ++files;
        }
    }
    // Megabytes of a million bytes, unlike the MiB used for memory: 52,400,000 bytes are 52.4 MB.
    const double megabytes = static_cast<double>(bytes) / 1e6;
    rows.push_back({"game and all modules on disk", "", "≤ 60 MB", fixed(megabytes, 1) + " MB",
                    std::to_string(files) + " files: morrowgate, lib/lib*.so, modules/", megabytes <= 60});
}

/// The number of processes that wanted a core, over the last minute.
std::string loadAverage() {
    std::string load;
    // Reading stops at the first blank, so a line that begins "0.52 0.58" gives "0.52". If the
    // file cannot be read the text stays empty.
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

void print(const std::vector<Row>& rows) {
    // The heading is a row like the others, so that its words count towards the widths of the
    // columns.
    std::vector<Row> all{{"figure", "level", "goal", "measured", "reference"}};
    all.insert(all.end(), rows.begin(), rows.end());
    // Widths count characters, not the bytes of "≤" and "×".
    const auto width = [](const std::string& text) {
        // In UTF-8 each byte after the first of a character has 10 as its top bits, and those are
        // not counted: "≤ 3 ×" has eight bytes and a width of 5.
        return std::ranges::count_if(text,
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
    };
    // Four widths for five texts: the reference comes last on the line and needs no padding.
    std::array<std::ptrdiff_t, 4> widths{};
    for (const Row& row : all) {
        const std::array cells{&row.figure, &row.level, &row.goal, &row.measured};
        for (std::size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(widths[i], width(*cells[i]));
    }
    for (const Row& row : all) {
        const std::array cells{&row.figure, &row.level, &row.goal, &row.measured};
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i)
            line += *cells[i] + std::string(widths[i] - width(*cells[i]) + 2, ' ');
        // All three verdicts are five characters wide, which keeps the columns in line.
        const std::string verdict = !row.met ? "     " : *row.met ? "ok   " : "MISS ";
        // The heading is known by its address, which works because the loop takes the rows by
        // reference.
        std::cout << (&row == &all.front() ? "     " : verdict) << line << row.reference << '\n';
    }
}

}  // namespace

void report(const Pace& pace) {
    // The player's own store is left alone, and no window or sound reaches the desktop unless asked for.
    const ScratchFolder home;
    // The last argument says whether to replace a value that is already set. The data folder and
    // the renderer are forced, while the two drivers give way to what the caller has set. All of
    // it must come before the first probe, since runProbe copies the environment at each start,
    // and `home` must live until the last one has ended.
    setenv("XDG_DATA_HOME", home.path.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);

    // Times are taken by the wall clock, so others' work on the machine shows in them.
    const std::string loadBefore = loadAverage();
    std::vector<Row> rows;
    measureStart(pace, rows);
    double worstPeak = 0;
    std::vector<int> levels = levelsIn(programFolder() / "modules");
    // cmp_greater compares the unsigned size with the limit by value, whatever its sign. The list
    // is sorted, so the levels kept are those with the lowest numbers; a limit of 0 or less keeps
    // them all.
    if (pace.levelsMeasured > 0 && std::cmp_greater(levels.size(), pace.levelsMeasured)) {
        levels.resize(pace.levelsMeasured);
    }
    for (const int level : levels) measureLevel(pace, level, rows, worstPeak);
    // With a single level this row would only repeat that level's own.
    if (levels.size() > 1) {
        rows.push_back({"peak memory, worst level", "", "≤ 120 MiB", fixed(worstPeak, 0) + " MiB", "",
                        worstPeak <= 120});
    }
    // The growth probe lists the levels itself, so it goes through all of them even where the list
    // above was cut short.
    measureGrowth(pace, rows);
    measureDisk(rows);
    // These last two are done by hand: the row gives the command to time, and has no verdict.
    rows.push_back({"first ./play after its packages, 8 cores", "", "≤ 6 min", "not measured here",
                    "in a fresh clone: time (cmake -S . -B build -G Ninja && ninja -C build -j8 game)"});
    rows.push_back({"rebuild after editing one drawing", "", "≤ 10 s", "not measured here",
                    "after changing one drawing: time ninja -C build -j8 game"});

    // getenv cannot return null for these two, as both were set above if they were not already; a
    // null would be undefined behaviour in the stream.
    std::cout << "Morrowgate bench: " << levels.size() << " levels, SDL video driver "
              << std::getenv("SDL_VIDEODRIVER") << ", audio driver " << std::getenv("SDL_AUDIODRIVER")
              << ", software renderer at " << screenWidth << " × " << screenHeight << ", "
              << std::thread::hardware_concurrency() << " cores, load " << loadBefore << " before and "
              << loadAverage() << " after\n\n";
    print(rows);
    // A raw string prints its line breaks and leading blanks as they stand, so its lines must stay
    // at the left margin. It is broken off once to put in the number of rounds.
    std::cout << R"(
How:
- Every figure comes from a fresh copy of this program, a probe, so that none inherits another's memory or caches.
- Start: from spawning a probe to its first SDL_RenderPresent returning, median of )"
              << pace.startRounds << R"( rounds after one to warm up.
  The game's probe starts as build/morrowgate does (window, shell pack, desktop services, shell); the bare
  window is SDL_Init, a window and a renderer of the same kind, one clear. Both are this program, so both
  pay for loading its libraries, which is given apart.
- Tap on a level: the game in its window, from level select, from the tap on the level's button to the
  first picture of its start screen shown. Backdrop: decoded and shrunk as the game does, on one thread.
- Frames: the level alone on the headless device, in real time, drawn by the game's own painter with the
  software renderer into a 1280 × 768 picture, as the window draws when something changed. A frame's time
  is all the game's thread did for it: the tick, the touch and the scene that it built, and the drawing.
  Each touch of the route comes 300 ms after the one before, or once the game is at rest if that is later.
  A still room's frame: the first room at rest, drawn whole again and again, where the frames of play
  paint over only what changed.
- A still room: the game in its window, in the level's first room; CPU time of all its threads.
- Peak memory: the largest resident size of the window probe and of the route probe.
- Growth: the game on the headless device, drawn by the same painter, with each level opened from level
  select, started and left by its menu; resident size after one round of every level, which fills the
  picture cache to its cap, and after all.
)";
}

}  // namespace mg::bench
