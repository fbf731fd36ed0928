#include <SDL_image.h>
#include <gtest/gtest.h>
#include <webp/encode.h>
#include <random>
#include <thread>

#include "../scratch_folder.h"
#include "platform/headless.h"
#include "platform/pack.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/handles.h"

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
    EXPECT_NEAR(pixelOf(flatPng, {"plain", 1, {1, 1}, false}, 10, 10) >> 16U & 0xFFU, 200 * 128 / 255.0, 2);
    EXPECT_EQ(pixelOf(flatPng, {"a quarter", 1, {0.5F, 0.5F}, false}, 300, 200) & 0xFFFFFFU, 0U);
}

// A 4 × 4 PNG picture of four squares: red, green above; blue, white below.
const std::string quartersPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x04\x08\x06"
    "\x00\x00\x00\xa9\xf1\x9e\x7e\x00\x00\x00\x24\x49\x44\x41\x54\x08\xd7\x6d\xca\x31\x0e\x00\x20\x10\xc3\x30"
    "\x17\xf1\xff\x2f\x97\x81\x9b\x10\x19\x32\x39\xa5\x90\x02\xcb\xd3\xce\x05\xf3\x8f\x38\xf5\xff\x05\x07\x89"
    "\xa1\x71\x8f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    93);

// A small picture blown up far past the stage is drawn from the part of it that shows; that part must land
// where the whole would have, filtered as the whole would be.
TEST(PainterTest, APictureStretchedFarPastTheStageShowsItsMiddleInPlace) {
    HeadlessDevice device;
    const Art art{.picture = Picture{.image = Blob::of(quartersPng), .box = {-400, -240, 800, 480}}};
    Node& layer = device.stage().root().add(art);
    layer.moveTo({400, 240});
    layer.setScale({5, 5});  // each texel is 1000 × 600 units, centred 500 and 300 units off the middle
    sdl::Camera camera(400, 240);
    const sdl::Photo& photo = camera.shoot(device.stage());
    // Between texel centres the filter mixes linearly: the share of the left (or upper) colour at a point.
    const auto leftShare = [](float x) { return std::clamp(0.5F - (x - 400) / 1000, 0.0F, 1.0F); };
    const auto upperShare = [](float y) { return std::clamp(0.5F - (y - 240) / 600, 0.0F, 1.0F); };
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{20, 20}, {150, 100}, {250, 140}, {380, 220}}) {
        const float left = leftShare(2.0F * x + 1), upper = upperShare(2.0F * y + 1);
        // Red comes from the upper left and the white lower right, green from the right, blue from below.
        const float red = upper * left + (1 - upper) * (1 - left), green = 1 - left, blue = 1 - upper;
        const std::uint32_t pixel = photo.pixels.at(static_cast<std::size_t>(y) * photo.width + x);
        EXPECT_NEAR(pixel >> 16U & 0xFFU, 255 * red, 16) << "red at " << x << ", " << y;
        EXPECT_NEAR(pixel >> 8U & 0xFFU, 255 * green, 16) << "green at " << x << ", " << y;
        EXPECT_NEAR(pixel & 0xFFU, 255 * blue, 16) << "blue at " << x << ", " << y;
    }
}

/// The photo as an opaque picture over the whole stage, as it would come out of a pack, kept in `file`.
Picture wholeStageOf(const sdl::Photo& photo, const std::filesystem::path& file) {
    photo.save(file);
    return Picture{.image = Blob::of(readFile(file)), .box = stageRect, .solid = stageRect, .opaque = true};
}

/// A `width` × `height` PNG picture of a smooth gradient, red across and green down, with `alpha` over all of
/// it, kept in `file`.
Blob gradientPng(int width, int height, Uint8 alpha, const std::filesystem::path& file) {
    const sdl::Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint32_t>(
                alpha << 24 | 255 * x / (width - 1) << 16 | 255 * y / (height - 1) << 8 | 0x80);
        }
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
    return Blob::of(readFile(file));
}

/// The same gradient as a WebP picture, whose stored size the painter knows without decoding it.
Blob gradientWebp(int width, int height, Uint8 alpha) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint32_t>(
                alpha << 24 | 255 * x / (width - 1) << 16 | 255 * y / (height - 1) << 8 | 0x80);
        }
    }
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                                    width, height, width * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return Blob::of(bytes);
}

// A blurred room behind a close-up is stored small and shown over the whole screen, and a soft glow is stored
// small and shown larger. Drawn at its own size, it is stretched once, ahead in the painter's spare time or
// when it is first shown, and copied from then on; the copy must look as the picture does stretched as it is
// drawn, as it is when it grows or shrinks.
TEST(PainterTest, APictureStretchedOnceLooksAsItDoesStretchedEachTime) {
    const ScratchFolder folder;
    for (const bool opaque : {true, false}) {
        for (const bool ahead : {false, true}) {
            const std::string look =
                std::string(opaque ? "opaque" : "translucent") + (ahead ? ", ahead" : "");
            const Rect box = opaque ? stageRect : Rect{200, 100, 400, 240};
            const Blob image = gradientWebp(100, 60, opaque ? 255 : 160);
            // The same picture in a box of half the size, shown twice as large: stretched as it is drawn.
            const Rect half{box.x / 2, box.y / 2, box.w / 2, box.h / 2};
            const Art halfSize{.picture =
                                   Picture{.image = image, .box = half, .solid = half, .opaque = opaque}};
            HeadlessDevice grown;
            grown.stage().root().add(halfSize).setScale({2, 2});
            sdl::Camera each(400, 240);
            const std::vector<std::uint32_t> stretchedEachTime = each.shoot(grown.stage()).pixels;

            HeadlessDevice device;
            const Art art{.picture = Picture{.image = image, .box = box, .solid = box, .opaque = opaque}};
            if (ahead) device.stage().expect({&art});
            device.stage().root().add(art);
            sdl::Camera camera(400, 240);
            if (ahead) camera.useSpareTime(Millis{1000});
            const sdl::Photo& copied = camera.shoot(device.stage());
            for (std::size_t i = 0; i < copied.pixels.size(); i += 97) {
                for (const unsigned shift : {0U, 8U, 16U}) {
                    ASSERT_NEAR(copied.pixels[i] >> shift & 0xFFU, stretchedEachTime[i] >> shift & 0xFFU, 2)
                        << look << ", pixel " << i % copied.width << ", " << i / copied.width;
                }
            }
        }
    }
}

// A door swinging on its hinges and a lid tipping on its own are drawn with perspective. Each point of them
// must show the part of the picture that the swing takes there, however the painter cuts it up: the door's
// front, its back once it has swung past its hinge, and the lid; and over what lies under it, through a glass
// door too, whether drawn small or large enough that its strips are laid on a scratch picture and blended
// whole.
TEST(PainterTest, APictureSwungOnItsHingesShowsEachPartWhereTheSwingTakesIt) {
    struct Swing {
        const char* name;
        Point hinge;
        Matrix turn;  ///< about the hinge
        Uint8 alpha;  ///< of the picture's own pixels
    };
    const std::vector<Swing> swings{
        {"a door", {300, 240}, Matrix{{0.7F, 0, 0, 0, 1, 0, 0.0015F, 0, 1}}, 255},
        {"a door's back", {500, 240}, Matrix{{-0.6F, 0, 0, 0, 1, 0, -0.001F, 0, 1}}, 255},
        {"a lid", {400, 180}, Matrix{{1, 0, 0, 0, 0.6F, 0, 0, 0.002F, 1}}, 255},
        {"a glass door", {300, 240}, Matrix{{0.7F, 0, 0, 0, 1, 0, 0.0015F, 0, 1}}, 160},
        {"a door seen flat", {300, 240}, Matrix{{0.6F, 0, 0, 0, 1, 0, 0, 0, 1}}, 160},
        {"a glass door's back", {500, 240}, Matrix{{-0.6F, 0, 0, 0, 1, 0, -0.001F, 0, 1}}, 160},
        {"a lid's back", {400, 300}, Matrix{{1, 0, 0, 0, -0.6F, 0, 0, -0.002F, 1}}, 255},
    };
    const ScratchFolder folder;
    const Art under{.picture = wholeStageOf(sdl::Photo(8, 8, 0xFF402000), folder.path / "under.png")};
    const Rect door{300, 180, 200, 120};
    for (const Swing& swing : swings) {
        const Blob gradient = gradientPng(200, 120, swing.alpha, folder.path / "door.png");
        for (const int width : {400, 1600}) {
            HeadlessDevice device;
            device.stage().root().add(under);
            Art art{.frames = 1, .picture = Picture{.image = gradient, .box = door, .solid = door}};
            const Matrix turn = Matrix::translation(swing.hinge) * swing.turn *
                                Matrix::translation({-swing.hinge.x, -swing.hinge.y});
            art.poses = {Pose{.matrix = turn}};
            device.stage().root().add(art);
            sdl::Camera camera(width, width * 3 / 5);
            const sdl::Photo& photo = camera.shoot(device.stage());
            const float pixel = static_cast<float>(width) / stageRect.w;  // to a unit
            const Matrix back = turn.inverse();
            const float share = swing.alpha / 255.0F;
            int looked = 0;
            // Every ten units over the part of the stage that the swings reach.
            for (int row10 = 12; row10 < 36; ++row10) {
                for (int column10 = 20; column10 < 68; ++column10) {
                    const float x = 10.0F * static_cast<float>(column10),
                                y = 10.0F * static_cast<float>(row10);
                    const Point at = back(Point{x + 0.5F / pixel, y + 0.5F / pixel});
                    const float across = (at.x - door.x) / door.w, down = (at.y - door.y) / door.h;
                    if (across < 0.05F || across > 0.95F || down < 0.05F || down > 0.95F) continue;
                    const auto column = static_cast<std::size_t>(x * pixel),
                               row = static_cast<std::size_t>(y * pixel);
                    const std::uint32_t shown = photo.pixels.at(row * photo.width + column);
                    const auto over = [&](float picture, float below) {
                        return below * (1 - share) + picture * share;
                    };
                    EXPECT_NEAR(shown >> 16U & 0xFFU, over(255 * across, 0x40), 12)
                        << swing.name << " at " << width << ": red at " << x << ", " << y;
                    EXPECT_NEAR(shown >> 8U & 0xFFU, over(255 * down, 0x20), 12)
                        << swing.name << " at " << width << ": green at " << x << ", " << y;
                    ++looked;
                }
            }
            EXPECT_GT(looked, 60) << swing.name;
        }
    }
}

// A turned picture is blended over what lies under it as an upright one would be, point for point: faded,
// adding light, or cut off where its window ends.
TEST(PainterTest, ATurnedPictureBlendsOverWhatIsUnderIt) {
    struct Turned {
        const char* name;
        float alpha;
        bool additive;
        std::optional<Rect> window;
    };
    const std::vector<Turned> turns{{"as drawn", 1, false, {}},
                                    {"faded", 0.5F, false, {}},
                                    {"adding light", 1, true, {}},
                                    {"through a window", 1, false, Rect{0, 0, 400, 480}}};
    const ScratchFolder folder;
    const Art under{.picture = wholeStageOf(sdl::Photo(8, 8, 0xFF402000), folder.path / "under.png")};
    const Rect dial{300, 160, 200, 160};
    const Blob gradient = gradientPng(200, 160, 160, folder.path / "dial.png");
    const Matrix turn =
        Matrix::translation({400, 240}) * Matrix::rotation(30) * Matrix::translation({-400, -240});
    for (const Turned& turned : turns) {
        HeadlessDevice device;
        device.stage().root().add(under);
        Art art{.frames = 1,
                .window = turned.window,
                .additive = turned.additive,
                .picture = Picture{.image = gradient, .box = dial, .solid = dial}};
        art.poses = {Pose{.matrix = turn}};
        device.stage().root().add(art).setAlpha(turned.alpha);
        sdl::Camera camera(400, 240);
        const sdl::Photo& photo = camera.shoot(device.stage());
        int looked = 0;
        for (int y = 70; y < 170; y += 5) {
            for (int x = 140; x < 260; x += 5) {
                const Point stage{2.0F * x + 1, 2.0F * y + 1};
                const Point at = turn.inverse()(stage);
                const float across = (at.x - dial.x) / dial.w, down = (at.y - dial.y) / dial.h;
                if (across < 0.05F || across > 0.95F || down < 0.05F || down > 0.95F) continue;
                // A window turns with the picture, and what it lets through is the upright box round it.
                const bool shows = !turned.window || turn(*turned.window).contains(stage);
                const float share = shows ? 160 / 255.0F * turned.alpha : 0;
                const auto expected = [&](float picture, float below) {
                    return std::min(255.0F, turned.additive ? below + picture * share
                                                            : below * (1 - share) + picture * share);
                };
                const std::uint32_t pixel = photo.pixels.at(static_cast<std::size_t>(y) * photo.width + x);
                EXPECT_NEAR(pixel >> 16U & 0xFFU, expected(255 * across, 0x40), 12)
                    << turned.name << ": red at " << x << ", " << y;
                EXPECT_NEAR(pixel >> 8U & 0xFFU, expected(255 * down, 0x20), 12)
                    << turned.name << ": green at " << x << ", " << y;
                ++looked;
            }
        }
        EXPECT_GT(looked, 100) << turned.name;
    }
}

// A faded picture with a transparency of its own lets through what lies under it by both: the fade and its
// own.
TEST(PainterTest, AFadedPictureLetsThroughWhatIsUnderItByItsFadeAndItsOwnTransparency) {
    struct Fade {
        float alpha;
        std::optional<Rect> window;
    };
    const std::vector<Fade> fades{{0.3F, {}}, {0.7F, {}}, {0.5F, Rect{0, 0, 400, 480}}};
    const ScratchFolder folder;
    const Art under{.picture = wholeStageOf(sdl::Photo(8, 8, 0xFF402000), folder.path / "under.png")};
    const Rect view{100, 60, 600, 360};
    const Blob gradient = gradientPng(150, 90, 160, folder.path / "view.png");
    for (const Fade& fade : fades) {
        HeadlessDevice device;
        device.stage().root().add(under);
        const Art art{.window = fade.window,
                      .picture = Picture{.image = gradient, .box = view, .solid = view}};
        device.stage().root().add(art).setAlpha(fade.alpha);
        sdl::Camera camera(400, 240);
        const sdl::Photo& photo = camera.shoot(device.stage());
        for (int y = 40; y < 200; y += 9) {
            for (int x = 10; x < 390; x += 9) {
                const Point at{2.0F * x + 1, 2.0F * y + 1};
                const float across = (at.x - view.x) / view.w, down = (at.y - view.y) / view.h;
                const bool inside = across > 0.02F && across < 0.98F && down > 0.02F && down < 0.98F;
                if (!inside && view.contains(at)) continue;  // the filtered edge
                const bool shows = inside && (!fade.window || fade.window->contains(at));
                const float share = shows ? fade.alpha * 160 / 255 : 0;
                const std::uint32_t pixel = photo.pixels.at(static_cast<std::size_t>(y) * photo.width + x);
                EXPECT_NEAR(pixel >> 16U & 0xFFU, 0x40 * (1 - share) + 255 * across * share, 6)
                    << fade.alpha << ": red at " << x << ", " << y;
                EXPECT_NEAR(pixel >> 8U & 0xFFU, 0x20 * (1 - share) + 255 * down * share, 6)
                    << fade.alpha << ": green at " << x << ", " << y;
            }
        }
    }
}

// A picture with a transparency of its own, stored smaller than it is shown, such as a glow growing over the
// way out, is stretched before it is blended. Each point of it must blend over what is under it as the
// picture would at that point, inside the stage, past its edges, through a window and adding light.
TEST(PainterTest, AStretchedPictureBlendsOverWhatIsUnderIt) {
    struct Stretch {
        const char* name;
        float scale;
        bool additive;
        std::optional<Rect> window;
    };
    const std::vector<Stretch> stretches{{"inside the stage", 1, false, {}},
                                         {"past its edges", 3, false, {}},
                                         {"through a window", 1, false, Rect{0, -180, 300, 360}},
                                         {"adding light", 1, true, {}}};
    const ScratchFolder folder;
    const Art under{.picture = wholeStageOf(sdl::Photo(8, 8, 0xFF402000), folder.path / "under.png")};
    constexpr int texels = 10;
    const Rect glow{-300, -180, 600, 360};
    const Blob gradient = gradientPng(texels, texels * 3 / 5, 160, folder.path / "glow.png");
    for (const Stretch& stretch : stretches) {
        HeadlessDevice device;
        device.stage().root().add(under);
        const Art art{.window = stretch.window,
                      .additive = stretch.additive,
                      .picture = Picture{.image = gradient, .box = glow, .solid = glow}};
        Node& layer = device.stage().root().add(art);
        layer.moveTo({400, 240});
        layer.setScale({stretch.scale, stretch.scale});
        sdl::Camera camera(400, 240);
        const sdl::Photo& photo = camera.shoot(device.stage());
        int looked = 0;
        for (int y = 3; y < 240; y += 7) {
            for (int x = 3; x < 400; x += 7) {
                const Point at{2.0F * x + 1, 2.0F * y + 1};
                const float across = (at.x - 400) / (glow.w * stretch.scale) + 0.5F,
                            down = (at.y - 240) / (glow.h * stretch.scale) + 0.5F;
                if (across < 0 || across > 1 || down < 0 || down > 1) continue;
                // Texel i holds 255 i / (n - 1), and the filter mixes neighbouring texels' centres linearly.
                const auto ramp = [](float part, int count) {
                    return std::clamp(255 * (part * count - 0.5F) / (count - 1), 0.0F, 255.0F);
                };
                // The window, the right half here, moves and grows with the picture.
                const bool shows =
                    !stretch.window ||
                    stretch.window->contains({(at.x - 400) / stretch.scale, (at.y - 240) / stretch.scale});
                const float share = shows ? 160 / 255.0F : 0;
                const auto expected = [&](float picture, float below) {
                    return std::min(255.0F, stretch.additive ? below + picture * share
                                                             : below * (1 - share) + picture * share);
                };
                const std::uint32_t pixel = photo.pixels.at(static_cast<std::size_t>(y) * photo.width + x);
                EXPECT_NEAR(pixel >> 16U & 0xFFU, expected(ramp(across, texels), 0x40), 12)
                    << stretch.name << ": red at " << x << ", " << y;
                EXPECT_NEAR(pixel >> 8U & 0xFFU, expected(ramp(down, texels * 3 / 5), 0x20), 12)
                    << stretch.name << ": green at " << x << ", " << y;
                ++looked;
            }
        }
        EXPECT_GT(looked, 300) << stretch.name;
    }
}

// A stretched picture blended by way of the scratch picture leaves nothing there of one blended before it,
// where rounding its bounds to pixels leaves a rim that its own copy does not cover.
TEST(PainterTest, AStretchedPictureShowsNothingOfOneStretchedBeforeIt) {
    const ScratchFolder folder;
    const Art under{.picture = wholeStageOf(sdl::Photo(8, 8, 0xFF402000), folder.path / "under.png")};
    sdl::Photo blueish(8, 8, 0xA00000FF);
    blueish.outline({2, 2, 4, 4}, 0xA00000F0);  // of more than one colour, so that it is stretched
    blueish.save(folder.path / "blue.png");
    const Art blue{.picture = Picture{.image = Blob::of(readFile(folder.path / "blue.png")),
                                      .box = stageRect,
                                      .solid = stageRect}};
    const Rect glow{-150, -90, 301.3F, 181.7F};
    const Art gradient{
        .picture =
            Picture{.image = gradientPng(10, 6, 160, folder.path / "glow.png"), .box = glow, .solid = glow}};
    HeadlessDevice device;
    device.stage().root().add(under);
    Node& before = device.stage().root().add(blue);
    sdl::Camera camera(800, 480);  // a pixel to a unit, so that the gradient is large enough for the scratch
    camera.shoot(device.stage());  // the blue over all of the stage, stretched from a few pixels
    before.remove();
    for (const Point at : {Point{400.3F, 240.6F}, Point{399.7F, 241.5F}, Point{123.4F, 321.9F}}) {
        Node& layer = device.stage().root().add(gradient);
        layer.moveTo(at);
        const sdl::Photo& photo = camera.shoot(device.stage());
        layer.remove();
        // The gradient's own blue, 0x80 at 160 of 255, is all the blue there may be.
        int bluest = 0;
        for (const std::uint32_t pixel : photo.pixels) bluest = std::max<int>(bluest, pixel & 0xFFU);
        EXPECT_LE(bluest, 0x80 * 160 / 255 + 3) << "at " << at.x << ", " << at.y;
    }
}

// In play, a picture so faint that it is hardly seen, such as the way out beginning to fade in, does not hold
// up the frames while it is decoded and made into a texture: they leave it out until the painter has made it
// in its spare time, a band of rows at a time, which must each come out where they belong. A still waits for
// it.
TEST(PainterTest, InPlayAFaintPictureIsLeftOutUntilItsTextureIsMadeInSpareTime) {
    using namespace std::chrono_literals;
    const ScratchFolder folder;
    const Art under{.picture = wholeStageOf(sdl::Photo(8, 8, 0xFF402000), folder.path / "under.png")};
    constexpr int width = 1600, height = 960;  // large enough to take a while, in many bands
    const Blob view = gradientPng(width, height, 255, folder.path / "view.png");
    constexpr float fade = 0.1F;
    const auto faded = [](float channel, float below) { return below * (1 - fade) + channel * fade; };
    const Art art{.picture = Picture{.image = view, .box = stageRect, .solid = stageRect}};
    for (const bool live : {false, true}) {
        HeadlessDevice device;
        device.stage().root().add(under);
        device.stage().root().add(art).setAlpha(fade);
        sdl::Camera camera(width, height, live);
        const auto red = [](std::uint32_t pixel) { return static_cast<float>(pixel >> 16U & 0xFFU); };
        const auto green = [](std::uint32_t pixel) { return static_cast<float>(pixel >> 8U & 0xFFU); };
        const std::string shot = live ? "live" : "still";
        const std::uint32_t first = camera.shoot(device.stage()).pixels.at(height / 2 * width + width - 2);
        EXPECT_NEAR(red(first), live ? 0x40 : faded(255, 0x40), 3) << shot;
        // Each round has a few milliseconds, as between the frames of a scene that moves.
        int rounds = 0;
        for (; rounds < 2000 && camera.useSpareTime(1s) < 500ms; ++rounds) std::this_thread::sleep_for(1ms);
        EXPECT_LT(rounds, 2000) << shot << ": the painter never made its texture";
        const sdl::Photo& photo = camera.shoot(device.stage());
        for (int y = 0; y < height; y += 37) {
            const std::uint32_t shown = photo.pixels.at(y * width + width - 2);
            EXPECT_NEAR(red(shown), faded(255, 0x40), 3) << shot << ", once made, at row " << y;
            EXPECT_NEAR(green(shown), faded(255.0F * y / (height - 1), 0x20), 3) << shot << ", at row " << y;
        }
    }
}

/// An opaque gradient over the whole stage, kept in `folder`.
Art gradientBackdrop(const std::filesystem::path& folder) {
    return Art{.picture = Picture{.image = gradientPng(160, 96, 255, folder / "backdrop.png"),
                                  .box = stageRect,
                                  .solid = stageRect,
                                  .opaque = true}};
}

/// Checks that a photo that was painted over where the stage changed looks as a fresh camera paints it whole.
void expectPaintedWhole(const sdl::Photo& painted, Stage& stage, int step) {
    sdl::Camera fresh(painted.width, painted.height);
    const sdl::Photo& whole = fresh.shoot(stage);
    // A picture stretched under a clip, as the software renderer stretches it, is sampled a little off from
    // where it is sampled whole.
    constexpr unsigned sampling = 6;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        for (const unsigned shift : {0U, 8U, 16U}) {
            ASSERT_NEAR(painted.pixels[i] >> shift & 0xFFU, whole.pixels[i] >> shift & 0xFFU, sampling)
                << "after step " << step << ", at pixel " << i % whole.width << ", " << i / whole.width;
        }
    }
}

// A camera, as the window does, keeps its picture and paints over only what changed since the last. Whatever
// changes between two pictures, a layer moved, grown, mirrored, faded, glowing, hidden, raised, added or
// taken away, in a window or not, each must look as a fresh camera paints it whole.
TEST(PainterTest, PaintedOverWhereItChangedAPictureLooksAsItDoesPaintedWhole) {
    const ScratchFolder folder;
    const Art backdrop = gradientBackdrop(folder.path);
    constexpr int layerCount = 6;
    std::vector<Art> layers;
    layers.reserve(layerCount);
    for (int i = 0; i < layerCount; ++i) {
        const Rect box{-40, -30, 80.0F + 30.0F * static_cast<float>(i), 60};
        Art art{.name = "layer" + std::to_string(i),
                .picture = Picture{
                    .image = gradientPng(40 + 10 * i, 30, 160, folder.path / (std::to_string(i) + ".png")),
                    .box = box,
                    .solid = box}};
        if (i == layerCount - 1) art.window = Rect{200, 100, 300, 200};
        layers.push_back(art);
    }
    HeadlessDevice device;
    Node& root = device.stage().root();
    root.add(backdrop);
    std::vector<Node*> nodes;
    nodes.reserve(layers.size());
    for (const Art& art : layers) nodes.push_back(&root.add(art));
    sdl::Camera kept(400, 240);
    std::mt19937 dice(11);
    const auto roll = [&dice](int below) { return static_cast<int>(dice() % static_cast<unsigned>(below)); };
    for (int step = 0; step < 80; ++step) {
        const int which = roll(static_cast<int>(nodes.size()));
        Node& node = *nodes[which];
        switch (roll(8)) {
        case 0:
            node.moveTo({static_cast<float>(roll(900) - 50), static_cast<float>(roll(560) - 40)});
            break;
        case 1:
            node.setScale(
                {0.3F + 0.2F * static_cast<float>(roll(12)), 0.5F + 0.25F * static_cast<float>(roll(6))});
            break;
        case 2:
            node.setScale({-1, 1});
            break;
        case 3:
            node.setAlpha(0.1F * static_cast<float>(roll(11)));
            break;
        case 4:
            node.setVisible(!node.visible());
            break;
        case 5:
            node.raise();
            break;
        case 6:
            node.setGlow(roll(2) == 0 ? std::nullopt
                                      : std::optional<Glow>(Glow{.colour = 0x40C0FF, .blur = 12}));
            break;
        default:
            node.remove();
            nodes[which] = &root.add(layers[which]);
            nodes[which]->moveTo({static_cast<float>(roll(800)), static_cast<float>(roll(480))});
            break;
        }
        expectPaintedWhole(kept.shoot(device.stage()), device.stage(), step);
    }
}

// While much of the picture changes over layers that stay, such as a glow growing over a room, the layers
// under it are laid once and copied from then on; when one of them changes, or one comes or goes, the copy
// must not show it as it was. The glow, stored a few texels wide as a soft one is, is blown up past the
// screen, and where it stays while a layer under it changes, it is painted over only there.
TEST(PainterTest, LayersKeptUnderAGrowingGlowShowAsTheyAre) {
    const ScratchFolder folder;
    const Art backdrop = gradientBackdrop(folder.path);
    const Rect small{-30, -20, 60, 40};
    const Art prop{.picture = Picture{.image = gradientPng(30, 20, 200, folder.path / "prop.png"),
                                      .box = small,
                                      .solid = small}};
    const Rect round{-100, -100, 200, 200};
    const Art glow{.picture = Picture{.image = gradientPng(10, 10, 120, folder.path / "glow.png"),
                                      .box = round,
                                      .solid = round}};
    HeadlessDevice device;
    Node& root = device.stage().root();
    root.add(backdrop);
    std::vector<Node*> props;
    for (int i = 0; i < 12; ++i) {
        props.push_back(&root.add(prop));
        props.back()->moveTo(
            {60.0F + 55.0F * static_cast<float>(i), 80.0F + 25.0F * static_cast<float>(i % 5)});
    }
    Node& grown = root.add(glow);
    grown.moveTo({400, 240});
    sdl::Camera kept(400, 240);
    for (int step = 0; step < 16; ++step) {
        if (step % 4 != 3) {
            grown.setScale({2.0F + 0.3F * static_cast<float>(step), 2.0F + 0.3F * static_cast<float>(step)});
        }
        if (step == 7) props[3]->moveTo({500, 400});  // a layer under the glow moves
        if (step == 11) props[7]->setVisible(false);  // one goes
        if (step == 15) props[7]->setVisible(true);   // and comes back
        expectPaintedWhole(kept.shoot(device.stage()), device.stage(), step);
    }
}

// What lies under a layer that hides the whole stage is not drawn. Any layer that lets some of it through
// must leave it drawn: one faded, moved aside, adding light or shown through a window.
TEST(PainterTest, OnlyALayerThatHidesTheWholeStageHidesWhatIsUnderIt) {
    struct Cover {
        const char* name;
        float alpha;
        Point at;
        bool additive;
        std::optional<Rect> window;
        float red;  ///< of the pixel near the stage's left edge
    };
    const std::vector<Cover> covers{{"over all of it", 1, {0, 0}, false, {}, 0},
                                    {"faded", 0.5F, {0, 0}, false, {}, 0x60},
                                    {"moved aside", 1, {40, 0}, false, {}, 0xC0},
                                    {"adding light", 1, {0, 0}, true, {}, 0xC0},
                                    {"through a window", 1, {0, 0}, false, Rect{40, 0, 760, 480}, 0xC0}};
    const ScratchFolder folder;
    const Picture red = wholeStageOf(sdl::Photo(8, 8, 0xFFC00000), folder.path / "red.png"),
                  green = wholeStageOf(sdl::Photo(8, 8, 0xFF00C000), folder.path / "green.png");
    for (const Cover& cover : covers) {
        HeadlessDevice device;
        const Art under{.picture = red},
            over{.window = cover.window, .additive = cover.additive, .picture = green};
        device.stage().root().add(under);
        Node& layer = device.stage().root().add(over);
        layer.setAlpha(cover.alpha);
        layer.moveTo(cover.at);
        sdl::Camera camera(400, 240);
        const std::uint32_t edge = camera.shoot(device.stage()).pixels.at(120 * 400 + 5);
        EXPECT_NEAR(edge >> 16U & 0xFFU, cover.red, 2) << cover.name << ": " << std::hex << edge;
    }
}

}  // namespace
}  // namespace mg
