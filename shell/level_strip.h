// The row of level buttons as a thing that scrolls: by the finger or by its arrows, always to a whole page.
#pragma once

#include "platform/scroller.h"

namespace mg::shell {

class LevelStrip {
public:
    /// The strip starts at `moveX`, and keeps it at the page on which it rests or is about to.
    LevelStrip(Node& screen, float& moveX);
    LevelStrip(const LevelStrip&) = delete;

    /// Whether the present press has moved, and so is no tap.
    bool scrolled() const { return scv_; }

private:
    void onTouchDown();
    void onTouchMove();
    void onTouchUp();
    void turnPage(int by);
    void headFor(float stop);

    Node& screen_;
    Node& strip_;
    TouchScroller scroller_;
    float& moveX_;
    bool scv_ = false;
};

}  // namespace mg::shell
