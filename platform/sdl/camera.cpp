/*
 * Renders a stage into pixels held in memory, and pastes, frames and saves such pictures. The SDL
 * surfaces over a photo borrow its vector instead of copying it, and the camera's renderer draws
 * through one straight into the photo that shoot returns. So that vector must keep its size and
 * place while the camera lives.
 */
#include "platform/sdl/camera.h"

#include <SDL_image.h>

#include "platform/sdl/painter.h"

namespace mg::sdl {
namespace {

/// A surface over the photo's own pixels.
Owned<SDL_Surface> viewOf(const Photo& photo) {
    return require(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(photo.pixels.data()),
                                                      photo.width, photo.height, 32, photo.width * 4,
                                                      SDL_PIXELFORMAT_RGB888));
}

SDL_Rect whole(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

}  // namespace

Photo::Photo(int width, int height, std::uint32_t colour)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, colour) {}

void Photo::paste(const Photo& other, const Rect& place) {
    const SDL_Rect to = whole(place);
    if (to.w * 2 < other.width) {  // Linear filtering skips pixels below half size.
        // Halving repeats until the width is at most twice the target's: 1600 pixels for a place
        // 300 wide go to 800, then 400, and are stretched from there.
        Photo half(other.width / 2, other.height / 2);
        SDL_SoftStretchLinear(viewOf(other).get(), nullptr, viewOf(half).get(), nullptr);
        return paste(half, place);
    }
    SDL_SoftStretchLinear(viewOf(other).get(), nullptr, viewOf(*this).get(), &to);
}

void Photo::outline(const Rect& place, std::uint32_t colour) {
    const auto [x, y, w, h] = whole(place);
    // The bars lie inside the place: with x 10 and w 100 the right one fills columns 108 and 109.
    const std::array<SDL_Rect, 4> sides{
        {{x, y, w, 2}, {x, y + h - 2, w, 2}, {x, y, 2, h}, {x + w - 2, y, 2, h}}};
    SDL_FillRects(viewOf(*this).get(), sides.data(), sides.size(), colour);
}

void Photo::save(const std::filesystem::path& file) const {
    const auto rgb = require(SDL_ConvertSurfaceFormat(viewOf(*this).get(), SDL_PIXELFORMAT_RGB24, 0));
    // Any other ending, even ".JPG", gives a PNG.
    const int status = file.extension() == ".jpg" ? IMG_SaveJPG(rgb.get(), file.c_str(), 82)
                                                  : IMG_SavePNG(rgb.get(), file.c_str());
    if (status != 0) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

// Members are destroyed in reverse order: the painter before the renderer it draws with, the
// renderer before its surface.
struct Camera::Works {
    Works(const Photo& photo, Pace pace)
        : surface(viewOf(photo)),
          renderer(require(SDL_CreateSoftwareRenderer(surface.get()))),
          painter(*renderer, pace) {}

    Owned<SDL_Surface> surface;
    Owned<SDL_Renderer> renderer;
    Painter painter;
};

Camera::Camera(int width, int height, bool live)
    : photo_(width, height), works_(std::make_unique<Works>(photo_, live ? Pace::live : Pace::still)) {}

Camera::~Camera() = default;

Millis Camera::useSpareTime(Millis sleep) {
    return works_->painter.useSpareTime(sleep);
}

void Camera::repaintAll() {
    works_->painter.repaintAll();
}

const Photo& Camera::shoot(Stage& stage) {
    works_->painter.paint(stage);
    // SDL may still hold draw calls in a queue; without the flush the photo could lack them.
    SDL_RenderFlush(works_->renderer.get());
    return photo_;
}

}  // namespace mg::sdl
