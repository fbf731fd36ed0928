// A room's light: one layer that multiplies and one that glows, baked into everything that stands in it.
#pragma once

#include "bake/image.h"

namespace mg::bake {

class Lighting {
public:
    Lighting(const std::string& lightSvg, const std::string& glowSvg);

    /// An even light for the close-up of what stands at that point: its hue, but bright enough to work by.
    Lighting near(Point at) const;
    /// Equal for equal results on a picture whose origin lies at `origin` on the stage.
    std::string key(Point origin) const;
    /// `density` is the image's pixels to a unit.
    void shineOn(Image& image, Point origin, float density) const;

private:
    Lighting() = default;

    std::string key_;
    Image light_, glow_;
};

}  // namespace mg::bake
