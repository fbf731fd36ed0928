// The device that tests and tools run on: time passes when they say so, and sounds are only noted down.
#pragma once

#include "platform/device.h"

namespace mg {

class SilentAudio : public Audio {
public:
    struct Played {
        std::uint64_t sound;
        Playback playback;
        bool stopped = false;
    };

    Channel play(const Blob& sound, Playback playback) override;
    void stop(Channel channel) override;
    void stopAll() override;

    const std::vector<Played>& history() const { return history_; }
    /// How many playings of the sound were started and not stopped.
    int sounding(const Blob& sound) const;

private:
    std::vector<Played> history_;
};

class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(std::filesystem::path moduleFolder = programFolder() / "modules")
        : moduleFolder_(std::move(moduleFolder)) {}
    ~HeadlessDevice() override { stage().root().removeChildren(); }

    SilentAudio& audio() override { return audio_; }
    void log(const std::string& line) override { lines_.push_back(line); }
    std::filesystem::path moduleFolder() const override { return moduleFolder_; }
    const std::vector<std::string>& logged() const { return lines_; }

    void tap(Point at);
    void drag(Point from, Point to);
    /// Runs until nothing plays or is pending. Throws if that takes minutes of game time.
    void settle();
    std::optional<Point> reach(const Node& node) { return stage().reach(node); }

private:
    std::filesystem::path moduleFolder_;
    SilentAudio audio_;
    std::vector<std::string> lines_;
};

}  // namespace mg
