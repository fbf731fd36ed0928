// What the game is given to run on. A back end derives from it: the desktop window, or the headless twin.
#pragma once

#include <filesystem>

#include "platform/audio.h"
#include "platform/stage.h"

namespace mg {

/// The app fills in what it wants to hear of.
struct LifeCycle {
    Action activated, deactivated;
    Action userIdle, userPresent;
    Action backKey;  ///< left empty, the back key quits
    std::optional<Millis> idleThreshold;
};

class Device {
public:
    virtual ~Device() = default;

    Stage& stage() { return stage_; }
    LifeCycle& lifeCycle() { return lifeCycle_; }
    virtual Audio& audio() = 0;
    /// One line for the debug log, which no player sees.
    virtual void log(const std::string& line) = 0;
    /// Where the level modules and the shell's own pack lie.
    virtual std::filesystem::path moduleFolder() const = 0;
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // What a back end reports
    void advance(Millis elapsed);
    void press(Point at);
    void move(Point to);
    void release(Point at);
    void pressBack();
    void setActive(bool active);
    /// How long a back end may sleep; nothing if only the user can change anything.
    std::optional<Millis> quietFor() const;

private:
    void noticeUser();
    std::optional<Millis> untilIdle() const;

    LifeCycle lifeCycle_;
    Stage stage_;
    Millis lastInput_{0};
    bool idle_ = false, quitting_ = false;
};

/// The folder of the running executable.
std::filesystem::path programFolder();

}  // namespace mg
