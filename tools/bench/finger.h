// Touches what is shown, by name, on any device: the desktop window as well as the headless one.
#pragma once

#include "platform/device.h"

namespace mg::bench {

class Finger {
public:
    /// `tick` lets the device's time pass a little, drawing what it must.
    Finger(Device& device, std::function<void()> tick) : device_(device), tick_(std::move(tick)) {}

    /// The frontmost shown object of that name.
    Node* shown(std::string_view name) const;
    bool reaches(std::string_view name) const;
    /// Presses and lets go, and runs what that put off for no time at all, as the window does after a touch.
    /// Throws if no finger reaches the object.
    void tap(std::string_view name);
    /// Ticks until the test holds; throws if it has not after `limit` ticks.
    void waitFor(const std::function<bool()>& done, int limit = 2000);
    /// Ticks until nothing plays or is pending.
    void rest();

    /// From the title to level select, where it returns the name of the level's button once a finger reaches
    /// it.
    std::string findLevel(int number);
    /// The same, and into the level as far as its start screen.
    void openLevel(int number);
    /// From within a level back to level select.
    void leaveLevel();

private:
    /// The names of what a finger could touch now, for a complaint.
    std::string reachable() const;

    Device& device_;
    std::function<void()> tick_;
};

}  // namespace mg::bench
