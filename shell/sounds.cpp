/*
 * Starts and stops the level's background loop as screens and mute change; soundcontinueFun alone
 * decides whether it plays.
 */
#include "shell/sounds.h"

#include <limits>

namespace mg::shell {

void Sounds::changeScreen(bool hostsLevel) {
    // Has to be set first, as soundcontinueFun reads it.
    hostsLevel_ = hostsLevel;
    silence();
    soundcontinueFun();
}

void Sounds::soundcontinueFun() {
    audio_.stop(loop_);
    if (!hostsLevel_ || muteVar_) return;
    loop_ = audio_.play(pack_.sound("bgSound"), {.loops = std::numeric_limits<std::int32_t>::max()});
}

void Sounds::toggleMute() {
    muteVar_ = !muteVar_;
    if (muteVar_) silence();
    // Once muted, this starts nothing.
    soundcontinueFun();
}

void Sounds::playSound(std::string_view name) {
    audio_.play(pack_.sound(name), {.volume = 2});
}

}  // namespace mg::shell
