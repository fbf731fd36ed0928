#pragma once

#include "platform/node.h"

namespace mg {

struct Playback {
    Millis offset{0};  ///< where it starts, and where each repeat starts
    int loops = 1;     ///< how many times it plays
    float volume = 1;  ///< up to 2
};

/// One playing of a sound. It is never reused, so stopping one that has ended does nothing.
enum class Channel { none };

class Audio {
public:
    virtual ~Audio() = default;
    virtual Channel play(const Blob& sound, Playback playback = {}) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

}  // namespace mg
