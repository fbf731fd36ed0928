/*
 * Renders a room's light and glow to two maps and shades sprites with them. The constructor draws
 * the maps, shineOn() resamples them to the image's place and shades each pixel, and key() tells
 * which results are equal. near() reduces the light to one pixel and leaves the glow empty, which
 * key() takes to mean that the place makes no difference.
 */
#include "bake/lighting.h"

#include "bake/text.h"

namespace mg::bake {
namespace {

constexpr float mapDensity = 0.5F;
/// White light is a little more than daylight, so that a pool of it can brighten what it falls on.
constexpr float gain = 1.12F;

}  // namespace

// `glow_` copies `light_` while that is still blank, just to get its size.
Lighting::Lighting(const std::string& lightSvg, const std::string& glowSvg)
    : key_(digest(lightSvg + glowSvg)),
      light_(Matrix::scaling(mapDensity, mapDensity)(stageRect)),
      glow_(light_) {
    light_.drawSvg(lightSvg, mapDensity);
    glow_.drawSvg(glowSvg, mapDensity);
}

Lighting Lighting::near(Point at) const {
    Lighting even;
    even.light_ = Image({0, 0, 1, 1});
    even.light_.draw(light_, Matrix::translation(at * -mapDensity), CAIRO_OPERATOR_SOURCE, 1,
                     CAIRO_EXTEND_PAD);
    auto* channels = reinterpret_cast<std::uint8_t*>(even.light_.pixels.data());
    const float strongest = std::max({channels[0], channels[1], channels[2], std::uint8_t{1}});
    for (int i = 0; i < 3; ++i) {
        // Multiples of 4 let close-ups in nearly the same light share a key. A channel equal to
        // `strongest` becomes 232, and one at zero 148.
        channels[i] =
            static_cast<std::uint8_t>(std::round((0.64F + 0.36F * channels[i] / strongest) * 58) * 4);
    }
    even.key_ = std::to_string(even.light_.pixels[0]);
    return even;
}

std::string Lighting::key(Point origin) const {
    return glow_.pixels.empty() ? key_ : key_ + format(origin.x) + ' ' + format(origin.y);
}

void Lighting::shineOn(Image& image, Point origin, float density) const {
    const Matrix place =
        Matrix::translation(origin * -density) * Matrix::scaling(density / mapDensity, density / mapDensity);
    Image light(image.box()), glow(image.box());
    light.draw(light_, place, CAIRO_OPERATOR_SOURCE, 1, CAIRO_EXTEND_PAD);
    glow.draw(glow_, place, CAIRO_OPERATOR_SOURCE, 1, CAIRO_EXTEND_PAD);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const auto alpha = static_cast<float>(image.pixels[i] >> 24U);
        std::uint32_t result = image.pixels[i] & 0xFF000000U;
        for (const unsigned shift : {0U, 8U, 16U}) {
            const auto channel = [&](const Image& of) {
                return static_cast<float>(of.pixels[i] >> shift & 255U);
            };
            // Capped because a premultiplied channel may not exceed alpha. An opaque 200 under a
            // light of 228 stays 200; a glow of 51 then adds a fifth of the remaining 55, which
            // gives 211.
            const float lit = std::min(alpha, channel(image) * channel(light) * gain / 255);
            result |= static_cast<std::uint32_t>(lit + (alpha - lit) * channel(glow) / 255) << shift;
        }
        image.pixels[i] = result;
    }
}

}  // namespace mg::bake
