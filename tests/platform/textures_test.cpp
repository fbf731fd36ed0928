#include <SDL_image.h>
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "../scratch_folder.h"
#include "platform/pack.h"
#include "platform/sdl/textures.h"

namespace mg {
namespace {

using namespace std::chrono_literals;

/// Translucent noise, which keeps its bytes as a file, so that the cache weighs it at the size it is shown.
Picture noise(int seed, float side, const std::filesystem::path& file) {
    constexpr int pixels = 64;
    const sdl::Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_ARGB8888));
    std::mt19937 dice(seed);
    auto* out = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < pixels * pixels; ++i) out[i] = static_cast<std::uint32_t>(dice()) | 0x80000000U;
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
    const Rect box{0, 0, side, side};
    return Picture{.image = Blob::of(readFile(file)), .box = box, .solid = box};
}

// What is expected comes likeliest first, such as the next room before the close-ups of the rooms beyond
// it. When a frame then needs more than the cache keeps, what goes is what was expected last, however the
// pictures happen to be named; the next room is there when it is shown.
TEST(TexturesTest, OverItsCapTheCacheLetsGoOfWhatWasExpectedLast) {
    const ScratchFolder folder;
    // Each is shown at 1024 × 1024 pixels, 4 MiB; as many as the cache keeps fill it.
    constexpr float side = 64, density = 16;
    constexpr int expectedCount = static_cast<int>(sdl::Textures::keptBytes / (4U << 20U));
    std::vector<Picture> expected;
    expected.reserve(expectedCount);
    for (int i = 0; i < expectedCount; ++i)
        expected.push_back(noise(i, side, folder.path / (std::to_string(i) + ".png")));
    const Picture drawn = noise(expectedCount, side, folder.path / "drawn.png");

    const sdl::Owned<SDL_Surface> target(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    const sdl::Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    sdl::Textures textures(*renderer, {density, density});
    textures.expect(expected);
    int rounds = 0;
    for (; rounds < 1000 && textures.prepare(std::chrono::steady_clock::now() + 1s); ++rounds)
        std::this_thread::sleep_for(1ms);
    ASSERT_LT(rounds, 1000) << "what was expected was never made";
    for (int i = 0; i < expectedCount; ++i) ASSERT_TRUE(textures.ready(expected[i])) << "picture " << i;

    textures.expect(expected);  // as the scene that expected them goes on being shown
    textures.beginFrame({Stamp{.picture = &drawn}});
    for (int i = 0; i + 1 < expectedCount; ++i)
        EXPECT_TRUE(textures.ready(expected[i])) << "picture " << i << " was let go";
    EXPECT_FALSE(textures.ready(expected.back())) << "nothing was let go, so nothing here is tested";
}

}  // namespace
}  // namespace mg
