/*
 * Measures how long a process takes to show its first picture, for one of three kinds of start.
 * Each kind ends by saying the reading of the steady clock and not a duration. The bench, which
 * noted the same clock when it spawned the process, subtracts the two.
 */
#include <SDL.h>

#include "bench/probe.h"
#include "bench/probes.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/handles.h"
#include "shell/shell.h"

namespace mg::bench {
namespace {

/// As the game's window is made, but with nothing in it.
void showBareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    {
        const auto window =
            sdl::require(SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth,
                                          screenHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        const auto renderer = sdl::require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
        // Read after the present has returned, so that any wait for the display counts too.
        say("frame", clockMillis());
    }
    // The block above has already destroyed the renderer and then the window, which must happen
    // while SDL is still running.
    SDL_Quit();
}

/// As the game starts, up to its first picture.
void showGame() {
    // Each of these locals is built from those before it, so the order of declaration matters: the
    // shell is destroyed first and the window last.
    sdl::Window window("Morrowgate");
    const Pack pack = Pack::read(window.moduleFolder() / "shell.pack");
    sdl::Desktop desktop(window, pack);
    const shell::Shell shell(window, pack, desktop.services("morrowgate"));
    window.step(Millis{0});
    say("frame", clockMillis());
}

}  // namespace

void probeFirstFrame(const std::string& kind) {
    if (kind == "nothing") {
        say("frame", clockMillis());
    } else if (kind == "bare") {
        showBareWindow();
    } else if (kind == "game") {
        showGame();
    } else {
        throw std::runtime_error("no such start: " + kind);
    }
}

}  // namespace mg::bench
