#include "bench/finger.h"
#include "bench/probe.h"
#include "bench/probes.h"
#include "platform/headless.h"
#include "platform/sdl/camera.h"
#include "platform/store.h"
#include "shell/shell.h"

namespace mg::bench {

void probeGrowth(int count) {
    HeadlessDevice device;
    const std::vector<int> levels = levelsIn(device.moduleFolder());
    if (levels.empty()) throw std::runtime_error("there is no level");
    const ScratchFolder folder;
    {
        Store store(folder.path, "room1", [&](const std::string& line) { device.log(line); });
        for (const int level : levels) store.set("levelopen_" + std::to_string(level), true);
        store.flush();
    }
    const Pack pack = Pack::read(device.moduleFolder() / "shell.pack");
    const shell::Shell shell(device, pack, {.storeFolder = folder.path, .random = [] { return 0.5; }});

    // Every change is drawn, so that pictures are decoded and dropped as in the game.
    sdl::Camera camera(screenWidth, screenHeight, true);  // as the window paints
    Finger finger(device, [&] {
        if (device.stage().takeChanged()) camera.shoot(device.stage());
        device.advance(displayTick);
    });
    const auto openAndLeave = [&](int number) {
        finger.openLevel(number);
        finger.tap("startbtn");
        finger.leaveLevel();
    };
    // The first round fills the picture cache to its cap, which is no growth: what counts is what comes after.
    for (const int level : levels) openAndLeave(level);
    say("before", residentMemory());
    for (int i = 0; i < count; ++i) openAndLeave(levels[i % levels.size()]);
    say("after", residentMemory());
}

}  // namespace mg::bench
