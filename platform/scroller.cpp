#include "platform/scroller.h"

#include "platform/stage.h"

namespace mg {
namespace {

/// The finger's speed is taken over this long, and a throw goes as far as it would in `carry`.
constexpr Millis memory{100}, carry{220};
constexpr float elasticity = 0.35F;
/// A drag counts for this much of a page more than it went, so that a short one turns the page.
constexpr float eagerness = 0.36F;

float exponentialOut(float t) {
    return (1 - std::exp2(-10 * t)) / (1 - std::exp2(-10.0F));
}

}  // namespace

void TouchScroller::note(float x) {
    const Millis now = content_.stage().now();
    gesture_->recent.push_back({now, x});
    while (now - gesture_->recent.front().time > memory) gesture_->recent.pop_front();
}

void TouchScroller::scroll(Point pointer) {
    if (!gesture_) {
        content_.stopTween();
        gesture_ = {pointer.x, content_.position().x};
    }
    note(pointer.x);
    const float dragged = pointer.x - gesture_->pressX;
    gesture_->following = gesture_->following || std::abs(dragged) >= settings_.holdArea;
    if (!gesture_->following) return;
    const float wanted = gesture_->contentX + dragged, within = std::clamp(wanted, lastStop(), 0.0F);
    content_.moveTo({within + (wanted - within) * elasticity, content_.position().y});
}

float TouchScroller::stopNear(float x) const {
    return std::round(std::clamp(x, lastStop(), 0.0F) / settings_.pageWidth) * settings_.pageWidth;
}

float TouchScroller::fling() {
    const Point from = content_.position();
    float aim = from.x;
    if (gesture_ && gesture_->following) {
        note(gesture_->recent.back().x);
        const Sample first = gesture_->recent.front(), last = gesture_->recent.back();
        const auto thrown = static_cast<float>(carry / std::max(last.time - first.time, memory / 2));
        const float reach = eagerness * settings_.pageWidth;
        aim += std::clamp((last.x - first.x) * thrown, -2 * reach, 2 * reach) +
               std::copysign(reach, last.x - gesture_->pressX);
    }
    gesture_.reset();
    const float rest = stopNear(aim);
    if (rest != from.x) content_.glideTo({rest, from.y}, settings_.duration, {}, exponentialOut);
    return rest;
}

}  // namespace mg
