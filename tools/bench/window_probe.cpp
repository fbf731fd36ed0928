/*
 * Times how long a tap on a level's button takes to bring up its start button, then the processor
 * load of the room left still, and the peak memory. Levels are marked open in the store before the
 * shell is built, and one window then carries both measurements in turn.
 */
#include "bench/finger.h"
#include "bench/probe.h"
#include "bench/probes.h"
#include "platform/sdl/desktop.h"
#include "platform/store.h"
#include "shell/shell.h"

namespace mg::bench {
namespace {

/// Lets the window run as the game does, for that long.
void runFor(sdl::Window& window, Millis span) {
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(span);
    // Each step gets only what is left of the span: 700 ms once 300 of 1000 have gone.
    for (auto now = Clock::now(); now < end; now = Clock::now()) window.step(end - now);
}

}  // namespace

void probeWindow(int number, Millis idle) {
    sdl::Window window("Morrowgate");
    const Pack pack = Pack::read(window.moduleFolder() / "shell.pack");
    sdl::Desktop desktop(window, pack);
    Services services = desktop.services("morrowgate");
    {
        Store store(services.storeFolder, "room1", [&](const std::string& line) { window.log(line); });
        for (const int level : levelsIn(window.moduleFolder()))
            store.set("levelopen_" + std::to_string(level), true);
        store.flush();
    }
    const shell::Shell shell(window, pack, services);
    Finger finger(window, [&] { window.step(Millis{2}); });

    const std::string button = finger.findLevel(number);
    finger.rest();
    // Started after the search and the rest, so neither counts towards the tap.
    const Clock::time_point tapped = Clock::now();
    finger.tap(button);
    while (!finger.reaches("startbtn")) window.step(Millis{0});
    window.step(Millis{0});  // draws it and shows it
    say("tap", millisSince(tapped));

    finger.tap("startbtn");
    finger.rest();
    runFor(window, idle);  // what is likely to be shown next is decoded meanwhile
    const double cpu = cpuSeconds();
    const Clock::time_point start = Clock::now();
    runFor(window, idle);
    // Processor seconds per second of wall time: 0.05 s used over 1000 ms gives 0.05.
    say("still", (cpuSeconds() - cpu) / (millisSince(start) / 1000));
    say("peak", peakMemory());
}

}  // namespace mg::bench
