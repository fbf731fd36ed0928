/*
 * Shows the stage in a desktop window and passes mouse, keyboard and focus events to the device.
 * Each step paints if the stage changed or a window event came, works out how long it may sleep,
 * waits that long for an event, advances the device's time and only then handles the queued
 * events. What the handlers leave behind, such as the mouse position and the exposed flag, is read
 * by the next step. The SDL objects, painter and mixer live in one structure, built and torn down
 * as a whole.
 */
#include "platform/sdl/window.h"

#include <iostream>

#include "platform/sdl/memory.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/painter.h"

namespace mg::sdl {
namespace {

using Clock = std::chrono::steady_clock;

constexpr SDL_Point firstSize{1280, 768};
/// Paces tweens where presenting does not wait for the screen.
constexpr Millis shortestFrame{8};
constexpr Millis soundPoll{10};

struct Video {
    Video() {
        keepLargeBlocksApart();
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

}  // namespace

struct Window::Works {
    explicit Works(const std::string& title)
        : window(require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          firstSize.x, firstSize.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))),
          renderer(require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC))),
          painter(*renderer, Pace::live) {}

    // Mouse events count in window units, as SDL_GetWindowSize does, and these can differ from
    // pixels on a high-density screen. Each axis scales by itself: x = 640 in a window 1280 wide
    // is half of stageRect.w.
    Point onStage(int x, int y) const {
        int width = 1, height = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        return {static_cast<float>(x) * stageRect.w / static_cast<float>(width),
                static_cast<float>(y) * stageRect.h / static_cast<float>(height)};
    }

    void handle(const SDL_Event& event, Device& device) {
        switch (event.type) {
        case SDL_QUIT:
            return device.quit();
        case SDL_MOUSEMOTION:
            mouse = onStage(event.motion.x, event.motion.y);
            return device.move(mouse);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            mouse = onStage(event.button.x, event.button.y);
            return event.type == SDL_MOUSEBUTTONDOWN ? device.press(mouse) : device.release(mouse);
        case SDL_KEYDOWN:
            // A held key repeats, but counts as one press.
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) device.pressBack();
            return;
        case SDL_WINDOWEVENT:
            exposed = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) device.setActive(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) device.setActive(false);
            return;
        default:
            return;
        }
    }

    void pointAt(const Stage& stage) const {
        const Node* under = stage.hitTest(mouse);
        SDL_Cursor* wanted = under && under->armed() && hand ? hand.get() : SDL_GetDefaultCursor();
        if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
    }

    // Members are built in this order and destroyed in reverse, so SDL starts before the window is
    // made and quits after the mixer, painter, cursor, renderer and window are gone.
    Video video;
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
    Owned<SDL_Cursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    Painter painter;
    Mixer mixer;
    Point mouse{-1, -1};
    bool exposed = true;
    Clock::time_point advanced = Clock::now();
};

Window::Window(const std::string& title) : works_(std::make_unique<Works>(title)) {
    stage().whenExpecting([this] { works_->painter.expect(stage()); });
}

Window::~Window() {
    // works_ is destroyed before the base class is, so the callback that reaches into it is
    // dropped first.
    stage().whenExpecting({});
    stage().root().removeChildren();
}

Audio& Window::audio() {
    return works_->mixer;
}

void Window::log(const std::string& line) {
    std::clog << line << std::endl;
}

void Window::run() {
    while (!quitting()) step();
}

void Window::step(std::optional<Millis> patience) {
    Works& works = *works_;
    const bool changed = stage().takeChanged();
    const bool exposed = std::exchange(works.exposed, false);
    if (exposed || changed) {
        // A window event may have cost the window what it showed.
        if (exposed) works.painter.repaintAll();
        works.painter.paint(stage());
        SDL_RenderPresent(works.renderer.get());
    }
    works.pointAt(stage());

    Millis sleep = patience.value_or(std::chrono::hours(1));
    if (const auto quiet = quietFor()) {
        // Time since the last advance counts towards the wait: with a quiet time of 0 and 3.5 ms
        // gone, 8 - 3.5 leaves 4.5, rounded up to 5 below.
        sleep = std::min<Millis>(sleep, std::max(*quiet, shortestFrame) - (Clock::now() - works.advanced));
    }
    if (works.mixer.update()) sleep = std::min(sleep, soundPoll);
    sleep = works.painter.useSpareTime(sleep);
    // Given a null event, SDL leaves what woke it in the queue for the poll below. A sleep already
    // overdue is negative and becomes 0.
    SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>(std::ceil(sleep.count()))));

    const auto now = Clock::now();
    // Time moves first, so that events meet the stage as it stands now.
    advance(now - std::exchange(works.advanced, now));
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) works.handle(event, *this);
    advance(Millis{0});  // What a touch put off for no time at all happens before the next picture.
}

}  // namespace mg::sdl
