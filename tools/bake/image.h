// Premultiplied pixels that know where they lie, with what the baker does to them.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace mg::bake {

struct Image {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    /// Transparent, and large enough to hold the box.
    explicit Image(const Rect& box);

    Rect box() const { return {1.0F * left, 1.0F * top, 1.0F * width, 1.0F * height}; }
    /// The box round the pixels whose alpha is at least `alpha`.
    Rect inked(unsigned alpha) const;
    Image cropped(const Rect& to) const;

    /// `scale` is pixels to a unit.
    void drawSvg(const std::string& content, float scale);
    /// Past its edges the other image is transparent, or goes on as `extend` says.
    void draw(const Image& other, const Matrix& place = {}, cairo_operator_t blend = CAIRO_OPERATOR_OVER,
              float alpha = 1, cairo_extend_t extend = CAIRO_EXTEND_NONE);

    /// For the game: lossy, with straight alpha.
    std::string webp(float quality) const;
    static Image fromWebp(std::string_view bytes);
    /// For the cache: exact, with its place.
    std::string stored() const;
    static Image fromStored(std::string_view bytes);
    void savePng(const std::filesystem::path& file) const;
};

}  // namespace mg::bake
