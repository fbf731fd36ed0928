// A large picture is kept in bands of rows that are decoded side by side; it must come out as one picture.
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <random>

#include "platform/bands.h"
#include "platform/headless.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/textures.h"
#include "platform/sdl/window.h"

namespace mg {
namespace {

constexpr int width = 24;

/// A band of one colour, `rows` high, as an exact WebP picture.
std::string bandOf(std::uint32_t colour, int rows, int across = width) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(across) * rows, colour);
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                                    across, rows, across * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

constexpr std::array<std::uint32_t, 3> colours{0xFFC83214U, 0xFF14A03CU, 0xFF2850DCU};
constexpr std::array<int, 3> heights{16, 16, 8};

std::string threeBands() {
    std::vector<std::pair<int, std::string>> bands;
    for (std::size_t i = 0; i < colours.size(); ++i)
        bands.emplace_back(heights[i], bandOf(colours[i], heights[i]));
    return joinBands(bands);
}

/// The picture laid over a box of stage units that is `width` by 40 pixels at one pixel to the unit.
Picture pictureOf(std::string bytes) {
    const Rect box{0, 0, width, 40};
    return {.image = Blob::of(std::move(bytes)), .box = box, .solid = box, .opaque = true};
}

std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
}

// Each band lands on its own rows, whether the picture is shown at the size it is kept or shrunk on the way;
// the rows a band is given do not depend on which thread decodes it first.
TEST(BandsTest, APictureKeptInBandsComesOutWholeAtItsSizeAndShrunk) {
    const Picture picture = pictureOf(threeBands());
    EXPECT_EQ(sdl::storedSize(picture).x, width);
    EXPECT_EQ(sdl::storedSize(picture).y, 40);
    struct Case {
        float density;
        int height;
        std::array<int, 3> middles;  ///< a row in the middle of each band
    };
    for (const auto& [density, height, middles] : {Case{1, 40, {8, 24, 36}}, Case{0.5F, 20, {4, 12, 18}}}) {
        const auto surface = sdl::decode(picture, {density, density});
        ASSERT_TRUE(surface) << "at " << density;
        EXPECT_EQ(surface->h, height);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            EXPECT_EQ(pixelAt(*surface, surface->w / 2, middles[i]), colours[i])
                << "band " << i << " at " << density;
        }
    }

    // The painter decodes the bands on its workers and shows them as one.
    HeadlessDevice device;
    Art art{.name = "banded", .picture = picture};
    device.stage().root().add(art);
    sdl::Camera camera(400, 240);
    const sdl::Photo& photo = camera.shoot(device.stage());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const int y = (heights[0] * static_cast<int>(i) + heights[i] / 2) / 2;
        EXPECT_EQ(photo.pixels.at(static_cast<std::size_t>(y) * photo.width + 6) & 0xFFFFFFU,
                  colours[i] & 0xFFFFFFU)
            << "band " << i << " on the stage";
    }
}

// Bands that do not add up are no picture: nothing is drawn and nothing is read past the bytes.
TEST(BandsTest, BandsThatDoNotAddUpAreNoPicture) {
    const std::string good = threeBands();
    const auto withNumber = [&good](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFFU);
        return bytes;
    };
    const std::size_t table = bandsTag.size() + 4;
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"cut short", good.substr(0, good.size() - 10)},
        {"cut in its table", good.substr(0, table + 6)},
        {"no bands", withNumber(bandsTag.size(), 0)},
        {"a million bands", withNumber(bandsTag.size(), 1'000'000)},
        {"a band of no rows", withNumber(table, 0)},
        {"a band larger than the rest", withNumber(table + 4, 1U << 30U)},
        {"a band higher than its table says", withNumber(table + 8, 12)},
        {"a band of another width",
         joinBands({{16, bandOf(colours[0], 16)}, {16, bandOf(colours[1], 16, width + 8)}})},
        {"a band that is no picture", joinBands({{16, bandOf(colours[0], 16)}, {16, std::string(64, 'x')}})},
    };
    for (const auto& [what, bytes] : damaged) {
        EXPECT_FALSE(sdl::decode(pictureOf(bytes), {1, 1})) << what;
    }
    EXPECT_FALSE(bandsOf(good.substr(0, table + 6)));
    EXPECT_FALSE(bandsOf(withNumber(table, 0)));
    EXPECT_EQ(bandsOf(good)->size(), 3U);
}

/// A band of noise, which takes a while to decode.
std::string noisyBand(std::mt19937& dice, int rows, int across) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(across) * rows);
    for (std::uint32_t& pixel : pixels) pixel = dice() | 0xFF000000U;
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                                    across, rows, across * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

// The bands of a picture are decoded after the drawing that showed it, and the pack that held it, are gone.
TEST(BandsTest, BandsStillDecodingHoldOnToTheirBytes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::mt19937 dice(5);
    std::vector<std::string> noise;
    noise.reserve(8);
    for (int i = 0; i < 8; ++i) noise.push_back(noisyBand(dice, 64, 256));
    for (int round = 0; round < 4; ++round) {
        sdl::Window window("Bands");
        {
            std::vector<Art> arts;
            arts.reserve(24);
            for (int i = 0; i < 24; ++i) {
                std::vector<std::pair<int, std::string>> bands;
                bands.reserve(6);
                for (int band = 0; band < 6; ++band) bands.emplace_back(64, noise[(i + band) % noise.size()]);
                Art& art = arts.emplace_back(Art{.name = "big" + std::to_string(i)});
                const Rect box{0, 0, 160, 240};
                art.picture =
                    Picture{.image = Blob::of(joinBands(bands)), .box = box, .solid = box, .opaque = true};
            }
            std::vector<const Art*> all;
            all.reserve(arts.size());
            for (const Art& art : arts) all.push_back(&art);
            window.stage().expect(all);
        }
        if (round % 2 == 1) window.step(Millis{0});
    }
}

}  // namespace
}  // namespace mg
