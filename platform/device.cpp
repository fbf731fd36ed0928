/*
 * Passes time and input on to the stage and tells from them when the user has gone idle. Touches
 * and the back key go through noticeUser first, which restarts the count and ends an idle spell
 * before the input is acted on. Both sides of the count use the stage's clock.
 */
#include "platform/device.h"

namespace mg {
namespace {

void notify(const Action& listener) {
    if (listener) listener();
}

}  // namespace

std::optional<Millis> Device::untilIdle() const {
    if (idle_ || !lifeCycle_.idleThreshold) return std::nullopt;
    // With a threshold of 60 s, input at 10 s and the stage at 50 s, 20 s are left.
    return lastInput_ + *lifeCycle_.idleThreshold - stage_.now();
}

std::optional<Millis> Device::quietFor() const {
    const auto quiet = stage_.quietFor(), idle = untilIdle();
    if (quiet && idle) return std::min(*quiet, *idle);
    return quiet ? quiet : idle;
}

void Device::advance(Millis elapsed) {
    stage_.advance(elapsed);
    if (const auto left = untilIdle(); left && *left <= Millis{0}) {
        // Set before the listener runs, so that userIdle is called once for each idle spell.
        idle_ = true;
        notify(lifeCycle_.userIdle);
    }
}

void Device::noticeUser() {
    lastInput_ = stage_.now();
    if (std::exchange(idle_, false)) notify(lifeCycle_.userPresent);
}

void Device::press(Point at) {
    noticeUser();
    stage_.press(at);
}

void Device::move(Point to) {
    noticeUser();
    stage_.move(to);
}

void Device::release(Point at) {
    noticeUser();
    stage_.release(at);
}

void Device::pressBack() {
    noticeUser();
    if (!lifeCycle_.backKey) quit();
    notify(lifeCycle_.backKey);
}

void Device::setActive(bool active) {
    if (!active) stage_.cancelTouch();
    notify(active ? lifeCycle_.activated : lifeCycle_.deactivated);
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace mg
