// The measurements that the bench makes, each in a probe of its own. Each says its findings (see probe.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/node.h"

namespace mg::bench {

/// The stage is drawn at this size, with SDL's software renderer, for every figure.
inline constexpr int screenWidth = 1280, screenHeight = 768;

/// The levels whose module and pack lie in the folder, in order.
std::vector<int> levelsIn(const std::filesystem::path& modules);

/// "frame": the steady clock at which the first picture was shown. `kind` is "game" for the game's own
/// start, "bare" for an SDL window that shows one black picture, and "nothing" for this program alone.
void probeFirstFrame(const std::string& kind);

/// The game in a desktop window, on level `number`. "tap": from a tap on the level's button to its start
/// screen shown; "still": the share of a core used in its first room at rest, over `idle`; "peak" in MiB.
void probeWindow(int number, Millis idle);

/// Level `number` by itself on the headless device, drawn as the window would draw it, its route played in
/// real time. `steps` caps the touches played, if it is more than 0. See route_probe.cpp for what it says.
void probeRoute(int number, int steps);

/// The game on the headless device, each level in turn opened and left `count` times after one round of
/// them all to warm up. "before" and "after": resident memory in MiB.
void probeGrowth(int count);

}  // namespace mg::bench
