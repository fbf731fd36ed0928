/*
 * Gathers what the game asks of a desktop into one Services value, which points back at the
 * Desktop for browsing, dice, trailer and share sheet. The folder and the day are read once, when
 * services is called.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>

#include <ctime>

namespace mg::sdl {
namespace {

int dayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

/// Where there is none to be had, a folder that cannot exist: the game then runs without saving.
std::filesystem::path preferenceFolder(const std::string& app) {
    // SDL allocates this string, so it must go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", app.c_str()), SDL_free);
    return folder ? folder.get() : "/dev/null";
}

}  // namespace

Desktop::Desktop(Window& window, const Pack& pack)
    : window_(window), trailer_(window.stage(), pack), shareSheet_(window.stage(), pack, *this) {}

// `random` advances dice_ at each call and yields at least 0 and less than 1.
Services Desktop::services(const std::string& app) {
    return {.storeFolder = preferenceFolder(app),
            .dayOfMonth = dayOfMonth(),
            .random = [this] { return std::uniform_real_distribution<>()(dice_); },
            .browser = this,
            .advertising = &trailer_,
            .shareSheet = &shareSheet_};
}

void Desktop::open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) window_.log("Cannot open " + address + ": " + SDL_GetError());
}

bool Desktop::copy(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace mg::sdl
