#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/sdl/camera.h"

namespace mg {
namespace {

// Two 4 × 4 PNG pictures of rgba(200, 100, 40, 128): the first all of it, the second with its last pixel
// clear.
const std::string flatPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x04\x08\x06"
    "\x00\x00\x00\xa9\xf1\x9e\x7e\x00\x00\x00\x12\x49\x44\x41\x54\x78\xda\x63\x38\x91\xa2\xd1\x80\x8c\x19\x48"
    "\x17\x00\x00\xeb\x91\x1d\x41\xde\xbd\x94\x76\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75);
const std::string unevenPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x04\x08\x06"
    "\x00\x00\x00\xa9\xf1\x9e\x7e\x00\x00\x00\x14\x49\x44\x41\x54\x78\xda\x63\x38\x91\xa2\xd1\x80\x8c\x19\x48"
    "\x13\x60\x00\x02\x00\xe6\x75\x1b\x6d\x77\xc4\xfa\xa7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    77);

struct Look {
    const char* name;
    float alpha;
    Point scale;
    bool additive;
};

/// The pixel at (x, y) of a 400 × 240 picture of the layer laid over the whole stage, made up as asked.
std::uint32_t pixelOf(const std::string& png, const Look& look, int x, int y) {
    HeadlessDevice device;
    Art art{.additive = look.additive,
            .picture = Picture{.image = Blob::of(png), .box = stageRect, .solid = stageRect}};
    Node& layer = device.stage().root().add(art);
    layer.setAlpha(look.alpha);
    layer.setScale(look.scale);
    sdl::Camera camera(400, 240);
    const sdl::Photo& photo = camera.shoot(device.stage());
    return photo.pixels.at(static_cast<std::size_t>(y) * photo.width + x);
}

// A layer of one colour is filled, not stretched; it must look as the stretched picture does, away from the
// corner where the second picture differs.
TEST(PainterTest, ALayerOfOneColourLooksAsItsPictureWouldStretched) {
    const std::vector<Look> looks{{"as drawn", 1, {1, 1}, false},
                                  {"faded", 0.4F, {1, 1}, false},
                                  {"a quarter of the stage", 1, {0.5F, 0.5F}, false},
                                  {"adding light", 1, {1, 1}, true}};
    const std::vector<std::pair<int, int>> points{{10, 10}, {60, 40}, {120, 70}};
    for (const Look& look : looks) {
        for (const auto& [x, y] : points) {
            const std::uint32_t filled = pixelOf(flatPng, look, x, y), drawn = pixelOf(unevenPng, look, x, y);
            for (const unsigned shift : {0U, 8U, 16U}) {
                EXPECT_NEAR(filled >> shift & 0xFFU, drawn >> shift & 0xFFU, 2)
                    << look.name << " at " << x << ", " << y << ": " << std::hex << filled << " " << drawn;
            }
        }
    }
    EXPECT_NEAR(pixelOf(flatPng, {"plain", 1, {1, 1}, false}, 10, 10) >> 16U & 0xFFU, 200 * 128 / 255, 2);
    EXPECT_EQ(pixelOf(flatPng, {"a quarter", 1, {0.5F, 0.5F}, false}, 300, 200) & 0xFFFFFFU, 0U);
}

}  // namespace
}  // namespace mg
