// Pictures are decoded at the size they are shown at, whatever size they were stored at.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/pack.h"
#include "platform/sdl/textures.h"
#include "../scratch_folder.h"

namespace mg::sdl {
namespace {

/// A PNG of one colour, `width` × `height` pixels.
Blob storedImage(int width, int height) {
    const ScratchFolder folder;
    const std::filesystem::path file = folder.path / "stored.png";
    const auto surface = newSurface(width, height);
    SDL_FillRect(surface.get(), nullptr, 0xFF336699U);
    EXPECT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << SDL_GetError();
    return Blob::of(readFile(file));
}

TEST(Decode, GivesEveryPictureTheSizeItIsShownAt) {
    struct Case {
        const char* what;
        SDL_Point stored;
        Rect box;
        Point density;
        SDL_Point decoded;
    };
    const Case cases[] = {
        {"a full backdrop is shrunk to the screen", {1600, 960}, stageRect, {1.6F, 1.6F}, {1280, 768}},
        {"a blurred background stored tiny is stretched to it", {320, 192}, stageRect, {1.6F, 1.6F}, {1280, 768}},
        {"a sprite stored at its size stays as it is", {40, 24}, {10, 10, 40, 24}, {1, 1}, {40, 24}},
        {"a sprite on a denser screen grows with it", {40, 24}, {10, 10, 40, 24}, {2, 2}, {80, 48}},
    };
    for (const Case& c : cases) {
        const Picture picture{storedImage(c.stored.x, c.stored.y), c.box, c.box, true};
        const auto surface = decode(picture, c.density);
        ASSERT_TRUE(surface) << c.what;
        EXPECT_EQ(surface->w, c.decoded.x) << c.what;
        EXPECT_EQ(surface->h, c.decoded.y) << c.what;
        // Stretched or not, the colour is kept.
        EXPECT_EQ(static_cast<const std::uint32_t*>(surface->pixels)[surface->w * surface->h / 2], 0xFF336699U)
            << c.what;
    }
}

}  // namespace
}  // namespace mg::sdl
