// Says "still_frame" (ms to draw the whole of the first room at rest), then over
// the route: "touches", "frames", "p99" and "worst" (ms), "over" (frames over 16.7 ms) and "failed_at" (the
// line that did not hold, if any); "peak" (MiB), and "decode" (ms for one of the "backdrops").
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "autoplay/route.h"
#include "bench/probe.h"
#include "bench/probes.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/textures.h"

namespace mg::bench {
namespace {

using namespace std::chrono_literals;

/// The window draws no more often than this while something moves.
constexpr Millis shortestFrame{8};
constexpr Millis touchGap{300};
constexpr double frameBudget = 1000.0 / 60;

/// Runs the headless device in real time and draws it as the window would: when it may have changed, and
/// sleeping in between for as long as nothing is due.
class Pacer {
public:
    explicit Pacer(HeadlessDevice& device) : device_(device) {}

    void tick(Millis most = displayTick) {
        // A picture costs the game's thread all it did since it last woke: the time that passed, the touch
        // that came meanwhile with the scene it built, and the drawing.
        if (device_.stage().takeChanged()) {
            draw();
            frames.push_back(millisSince(woke_));
        }
        Millis sleep = most;
        if (const auto quiet = device_.quietFor()) {
            sleep = std::min(sleep, std::max(*quiet, shortestFrame) - Millis(Clock::now() - advanced_));
        }
        sleep = camera_.useSpareTime(sleep);
        if (sleep > Millis{0}) std::this_thread::sleep_for(sleep);
        const Clock::time_point now = woke_ = Clock::now();
        device_.advance(now - std::exchange(advanced_, now));
    }

    void runFor(Millis span) {
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(span);
        for (auto now = Clock::now(); now < end; now = Clock::now())
            tick(std::min<Millis>(displayTick, end - now));
    }

    void rest() {
        while (device_.stage().busy()) tick();
    }

    /// Draws the stage whether it changed or not, and says how many milliseconds that took.
    double draw() {
        const Clock::time_point start = Clock::now();
        camera_.shoot(device_.stage());
        return millisSince(start);
    }

    /// The median of `count` drawings of the whole stage as it is.
    double stillFrame(int count) {
        std::vector<double> times;
        times.reserve(count);
        for (int i = 0; i < count; ++i) {
            camera_.repaintAll();
            times.push_back(draw());
        }
        return median(times);
    }

    std::vector<double> frames;  ///< the milliseconds of work that each picture took

private:
    HeadlessDevice& device_;
    sdl::Camera camera_{screenWidth, screenHeight, true};  // as the window paints
    Clock::time_point advanced_ = Clock::now(), woke_ = advanced_;
};

/// Plays the route's steps, a touch no sooner than `touchGap` after the one before unless that one left the game
/// running for it, counting the touches played in `touches`; throws a Failure that names the line where the route
/// did not hold.
void playRoute(const autoplay::Player& player, Pacer& pacer, std::istream& route, int steps, int& touches) {
    Clock::time_point lastTouch = Clock::now();
    bool running = false;  // the step before left the game running, and this one is to come while it plays
    std::string line;
    for (int number = 1; std::getline(route, line); ++number) {
        std::string verb;
        std::istringstream(line) >> verb;
        if (verb == "shot") continue;
        if (verb == "tap" || verb == "drag" || verb == "take") {
            if (steps > 0 && touches == steps) break;
            ++touches;
            if (!running) pacer.runFor(touchGap - (Clock::now() - lastTouch));
            lastTouch = Clock::now();
        }
        if (!verb.empty() && !verb.starts_with('#')) running = autoplay::leavesRunning(line);
        try {
            autoplay::playStep(player, line);
        } catch (const std::exception& error) {
            say("failed_at", number);
            throw autoplay::Failure("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

/// Decoding times of the level's room backdrops; a blurred one, stored tiny, is not a backdrop.
std::vector<double> decodeBackdrops(const Pack& pack) {
    constexpr Point density{screenWidth / stageRect.w, screenHeight / stageRect.h};
    std::map<std::uint64_t, const Picture*> backdrops;
    const std::function<void(const Art&)> gather = [&](const Art& art) {
        const auto& picture = art.picture;
        if (picture && picture->opaque && picture->box.w >= stageRect.w && picture->box.h >= stageRect.h) {
            backdrops.emplace(picture->image.id, &*picture);
        }
        for (const Art& child : art.children) gather(child);
    };
    for (const auto& [name, scene] : pack.scenes) gather(scene);
    std::vector<double> times;
    for (const auto& [id, picture] : backdrops) {
        if (sdl::storedSize(*picture).x < screenWidth) continue;
        const Clock::time_point start = Clock::now();
        const auto surface = sdl::decode(*picture, density);
        const double took = millisSince(start);
        if (surface) times.push_back(took);
    }
    return times;
}

std::string routeOf(int number) {
    return std::string(ROUTES) + (number < 10 ? "/level0" : "/level") + std::to_string(number) + ".route";
}

}  // namespace

void probeRoute(int number, int steps) {
    HeadlessDevice device;
    LevelRoot& level = autoplay::loadAlone(device, number);
    Pacer pacer(device);
    pacer.rest();
    pacer.runFor(touchGap);

    // The route begins just after the start button, but a tap on it changes the scene like any other.
    pacer.frames.clear();
    device.tap(device.reach(level.node()["startbtn"]).value());
    autoplay::Player player(device, level);
    player.tick = [&] { pacer.tick(); };
    player.settle();
    pacer.runFor(1s);  // what is likely to be shown next is decoded meanwhile
    say("still_frame", pacer.stillFrame(40));

    std::ifstream route(routeOf(number));
    if (!route) throw std::runtime_error("cannot read " + routeOf(number));
    int touches = 0;
    try {
        playRoute(player, pacer, route, steps, touches);
    } catch (const autoplay::Failure& error) {
        std::cerr << "level " << number << ", " << error.what() << '\n';
    }
    // A route that did not hold is still measured up to where it stopped.
    say("touches", touches);
    say("frames", static_cast<double>(pacer.frames.size()));
    say("p99", percentile(pacer.frames, 0.99));
    say("worst", percentile(pacer.frames, 1));
    say("over",
        static_cast<double>(std::ranges::count_if(pacer.frames, [](double ms) { return ms > frameBudget; })));
    say("peak", peakMemory());

    const std::vector<double> decoding = decodeBackdrops(level.pack());
    say("backdrops", static_cast<double>(decoding.size()));
    say("decode", median(decoding));
}

}  // namespace mg::bench
