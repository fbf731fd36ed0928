/*
 * Drives the game by calls alone: touches enter through Device as a back end's would, settle steps
 * time forward, and sounds become entries in a list.
 */
#include "platform/headless.h"

#include <stdexcept>

namespace mg {

Channel SilentAudio::play(const Blob& sound, Playback playback) {
    history_.push_back({sound.id, playback});
    // The channel is the entry's place counted from 1, as 0 is none. Entries are not removed, so
    // old channels stay valid.
    return static_cast<Channel>(history_.size());
}

void SilentAudio::stop(Channel channel) {
    if (channel != Channel::none) history_.at(static_cast<std::size_t>(channel) - 1).stopped = true;
}

void SilentAudio::stopAll() {
    for (Played& played : history_) played.stopped = true;
}

int SilentAudio::sounding(const Blob& sound) const {
    return static_cast<int>(std::ranges::count_if(
        history_, [&](const Played& played) { return played.sound == sound.id && !played.stopped; }));
}

void HeadlessDevice::tap(Point at) {
    press(at);
    release(at);
}

void HeadlessDevice::drag(Point from, Point to) {
    press(from);
    // From (0, 0) to (100, 40) the stage first sees a move to (50, 20), not one leap.
    move((from + to) * 0.5F);
    move(to);
    release(to);
}

void HeadlessDevice::settle() {
    const Millis limit = stage().now() + std::chrono::minutes(5);
    while (stage().busy()) {
        // An endless clip thus ends in an exception, not a hang.
        if (stage().now() > limit) throw std::runtime_error("something plays for ever");
        advance(displayTick);
    }
}

}  // namespace mg
