// Takes pictures of a stage with the game's own renderer, without a window.
#pragma once

#include <filesystem>

#include "platform/stage.h"

namespace mg::sdl {

/// Opaque pixels, row by row, each 0xAARRGGBB.
struct Photo {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Photo(int width, int height, std::uint32_t colour = 0xFF181412);
    /// Copies another photo in, stretched over `place`, which is in pixels and must lie within this one.
    void paste(const Photo& other, const Rect& place);
    void outline(const Rect& place, std::uint32_t colour);
    /// As JPEG if the name ends in ".jpg", else as PNG. Throws if it cannot.
    void save(const std::filesystem::path& file) const;
};

class Camera {
public:
    /// A live camera paints as the window does, leaving out of a picture what is too faint to wait for (see
    /// `Pace`); else each picture shows all of the stage.
    explicit Camera(int width = 1600, int height = 960, bool live = false);
    ~Camera();
    /// The photo is valid until the next one is taken. Like the window, the camera paints over only what
    /// changed since the last one.
    const Photo& shoot(Stage& stage);
    /// Paints the whole of the next photo, as the first is painted.
    void repaintAll();
    /// As the window does between pictures: see Painter::useSpareTime.
    Millis useSpareTime(Millis sleep);

private:
    struct Works;
    Photo photo_;
    std::unique_ptr<Works> works_;
};

}  // namespace mg::sdl
