// The shell's music, which plays only while a level is hosted, its effects and its mute.
#pragma once

#include "platform/audio.h"
#include "platform/pack.h"

namespace mg::shell {

class Sounds {
public:
    Sounds(Audio& audio, const Pack& pack) : audio_(audio), pack_(pack) {}

    /// Stops every sound, and starts the loop if the new screen hosts a level.
    void changeScreen(bool hostsLevel);
    /// Stops every sound, the level's too.
    void silence() { audio_.stopAll(); }
    /// Starts the loop afresh where it belongs. There is never more than one.
    void soundcontinueFun();
    void toggleMute();
    bool muted() const { return muteVar_; }
    /// An effect, which the mute does not silence.
    void playSound(std::string_view name);

private:
    Audio& audio_;
    const Pack& pack_;
    Channel loop_ = Channel::none;
    bool hostsLevel_ = false, muteVar_ = false;
};

}  // namespace mg::shell
