// The desktop device: the mouse is the finger, Escape is the back key, window focus is activation.
#pragma once

#include "platform/device.h"

namespace mg::sdl {

class Window : public Device {
public:
    explicit Window(const std::string& title);
    ~Window() override;

    Audio& audio() override;
    void log(const std::string& line) override;
    std::filesystem::path moduleFolder() const override { return programFolder() / "modules"; }

    /// Runs until the app quits or the window is closed.
    void run();
    /// Draws if anything changed, sleeps until something happens or `patience` runs out, and handles it.
    void step(std::optional<Millis> patience = std::nullopt);

private:
    struct Works;
    std::unique_ptr<Works> works_;
};

}  // namespace mg::sdl
