// Drags and flings a horizontal strip.
#pragma once

#include <deque>

#include "platform/node.h"

namespace mg {

class TouchScroller {
public:
    struct Settings {
        float boundsWidth = 0;  ///< the strip rests between x 0 and this less its own width
        float pageWidth = 1;    ///< and there only on a multiple of this
        float holdArea = 0;     ///< how far the finger goes before the strip follows
        Millis duration{0};     ///< of a fling
    };

    TouchScroller(Node& content, Settings settings) : content_(content), settings_(settings) {}

    /// The first call of a gesture catches the strip; later ones move it, elastically past its ends.
    void scroll(Point pointer);
    /// Ends the gesture and throws the strip. Returns the x at which it will come to rest.
    float fling();
    /// The resting place nearest to `x`.
    float stopNear(float x) const;
    float lastStop() const { return std::min(0.0F, settings_.boundsWidth - content_.bounds().w); }

private:
    struct Sample {
        Millis time;
        float x;
    };
    struct Gesture {
        float pressX, contentX;
        bool following = false;
        std::deque<Sample> recent;
    };

    void note(float x);

    Node& content_;
    Settings settings_;
    std::optional<Gesture> gesture_;
};

}  // namespace mg
