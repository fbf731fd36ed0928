/*
 * Keeps the background loop in step with the mute and pause buttons through one channel and one
 * mute flag.
 */
#include "runtime/level_sounds.h"

namespace mg {

LevelSounds::~LevelSounds() {
    audio_.stop(bgChannell_);
    for (const Channel channel : started_) audio_.stop(channel);
}

void LevelSounds::startAmbience(Node& board) {
    startLoop();
    Node& mute = board["mute"];
    mute.on(Touch::tap, [this, &mute] { muteFun(mute); });
    board["pausebtn"].on(Touch::press, [this, &board] { setPaused(board, true); });
    board["pausemc"].on(Touch::press, [this, &board] { setPaused(board, false); });
}

void LevelSounds::startLoop() {
    bgChannell_ = audio_.play(pack_.sound("bg"), {.offset = Millis{1}, .loops = 10000});
}

void LevelSounds::muteFun(Node& mute) {
    soundStatus_ = !soundStatus_;
    audio_.stop(bgChannell_);
    // Unmuting plays the loop anew, on a new channel, instead of resuming it.
    if (soundStatus_) startLoop();
    mute.showFrame(soundStatus_ ? 1 : 2);
}

void LevelSounds::setPaused(Node& board, bool paused) {
    board["pausemc"].setVisible(paused);
    board["pausebtn"].setVisible(!paused);
    if (paused) {
        // Effects stop as well as the loop, but soundStatus_ is left alone, so resuming brings
        // back the loop only if it was not muted.
        stopEverySound();
    } else if (soundStatus_) {
        startLoop();
    }
}

}  // namespace mg
