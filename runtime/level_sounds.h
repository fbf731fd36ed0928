// A level's pick-up and click sounds and, where it has one, its background loop with mute and pause.
#pragma once

#include "platform/audio.h"
#include "platform/pack.h"

namespace mg {

class LevelSounds {
public:
    LevelSounds(Audio& audio, const Pack& pack) : audio_(audio), pack_(pack) {}
    LevelSounds(const LevelSounds&) = delete;
    ~LevelSounds();

    /// Starts the loop and arms the board's mute and pause buttons.
    void startAmbience(Node& board);
    void click() { started_.push_back(audio_.play(pack_.sound("snd1"))); }
    void pickUp() { started_.push_back(audio_.play(pack_.sound("snd2"))); }
    void stopEverySound() { audio_.stopAll(); }

private:
    void startLoop();
    void muteFun(Node& mute);
    void setPaused(Node& board, bool paused);

    Audio& audio_;
    const Pack& pack_;
    std::vector<Channel> started_;
    Channel bgChannell_ = Channel::none;
    bool soundStatus_ = true;
};

}  // namespace mg
