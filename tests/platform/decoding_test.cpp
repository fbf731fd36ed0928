// Pictures and sounds are decoded on threads of their own while the game goes on. These tests keep those
// threads busy while the game's thread waits on the same work, drops it and shuts down; the sanitized trees
// make a race or a use after free among them fail here.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "../scratch_folder.h"
#include "platform/headless.h"
#include "platform/pack.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/window.h"

namespace mg {
namespace {

constexpr int swatchCount = 48, shownAtOnce = 12;
constexpr float side = 40;

/// Opaque squares of one colour each, stored larger than they are shown, so that decoding them takes a while.
struct Swatches {
    std::vector<Art> arts;
    std::vector<std::uint32_t> colours;

    Swatches() {
        const ScratchFolder folder;
        for (int i = 0; i < swatchCount; ++i) {
            const auto channel = [i](int times) {
                return static_cast<std::uint32_t>(i * times + 20) & 0xFFU;
            };
            const std::uint32_t colour = 0xFF000000U | channel(37) << 16U | channel(91) << 8U | channel(53);
            const auto file = folder.path / (std::to_string(i) + ".png");
            sdl::Photo(256, 256, colour).save(file);
            const Rect box{0, 0, side, side};
            const int column = i % 20, row = i / 20;
            arts.push_back(
                {.name = "swatch" + std::to_string(i),
                 .at = {static_cast<float>(column) * side, static_cast<float>(row) * side},
                 .picture =
                     Picture{.image = Blob::of(readFile(file)), .box = box, .solid = box, .opaque = true}});
            colours.push_back(colour);
        }
    }

    std::vector<const Art*> inOrder(std::mt19937& dice) const {
        std::vector<const Art*> order;
        for (const Art& art : arts) order.push_back(&art);
        std::ranges::shuffle(order, dice);
        return order;
    }
};

/// A second of a tone as a WAV file, 44.1 kHz, 16 bits, stereo; each `pitch` makes different bytes.
std::string tone(int pitch) {
    constexpr std::uint32_t rate = 44100, frames = rate, bytes = frames * 4;
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) wav.push_back(static_cast<char>(value >> (8 * i) & 0xFFU));
    };
    wav += "RIFF";
    put(36 + bytes, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(2, 2), put(rate, 4), put(rate * 4, 4), put(4, 2), put(16, 2);
    wav += "data";
    put(bytes, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const auto sample = static_cast<std::uint32_t>(frame * (pitch + 2) % 200 * 40);
        put(sample, 2), put(sample, 2);
    }
    return wav;
}

// The painter decodes what is expected on its workers and waits on the same decoding for what it must draw
// now; each round shows other pictures and lets the painter go while the rest are still decoding.
TEST(DecodingTest, PicturesDecodedAheadComeOutRightAndThePainterMayGoMidway) {
    const Swatches swatches;
    std::mt19937 dice(7);
    HeadlessDevice device;
    Node& root = device.stage().root();
    for (int round = 0; round < 12; ++round) {
        sdl::Camera camera(400, 240);
        for (int look = 0; look < 3; ++look) {
            device.stage().expect(swatches.inOrder(dice));
            root.removeChildren();
            std::vector<int> shown(swatchCount);
            std::iota(shown.begin(), shown.end(), 0);
            std::ranges::shuffle(shown, dice);
            shown.resize(shownAtOnce);
            for (const int i : shown) root.add(swatches.arts[i]);
            const sdl::Photo& photo = camera.shoot(device.stage());
            for (const int i : shown) {
                const Point middle = swatches.arts[i].at + Point{side / 2, side / 2};
                const auto x = static_cast<int>(middle.x / 2), y = static_cast<int>(middle.y / 2);
                EXPECT_EQ(photo.pixels.at(static_cast<std::size_t>(y) * photo.width + x) & 0xFFFFFFU,
                          swatches.colours[i] & 0xFFFFFFU)
                    << "swatch " << i << " in round " << round;
            }
        }
    }
}

// Between pictures the painter makes textures of what was decoded ahead, and asks to come back soon while
// some is still decoding; what it made is what the next picture shows.
TEST(DecodingTest, PicturesDecodedAheadAreReadiedInSpareTimeAndShowRight) {
    using namespace std::chrono_literals;
    const Swatches swatches;
    std::mt19937 dice(3);
    HeadlessDevice device;
    sdl::Camera camera(400, 240);
    device.stage().expect(swatches.inOrder(dice));
    camera.shoot(device.stage());  // starts the decoding
    bool cameBack = false;
    int rounds = 0;
    for (; rounds < 1000; ++rounds) {
        const Millis left = camera.useSpareTime(1s);
        if (left > 500ms) break;
        cameBack = true;
        std::this_thread::sleep_for(left);
    }
    EXPECT_TRUE(cameBack) << "nothing was left to do after the first picture, so nothing here is tested";
    EXPECT_LT(rounds, 1000) << "the pictures expected were never all readied";
    Node& root = device.stage().root();
    for (int i = 0; i < shownAtOnce; ++i) root.add(swatches.arts[i]);
    const sdl::Photo& photo = camera.shoot(device.stage());
    for (int i = 0; i < shownAtOnce; ++i) {
        const Point middle = swatches.arts[i].at + Point{side / 2, side / 2};
        const auto x = static_cast<int>(middle.x / 2), y = static_cast<int>(middle.y / 2);
        EXPECT_EQ(photo.pixels.at(static_cast<std::size_t>(y) * photo.width + x) & 0xFFFFFFU,
                  swatches.colours[i] & 0xFFFFFFU)
            << "swatch " << i;
    }
}

// Sounds are decoded on threads of their own and mixed on the sound card's; the window is closed with sounds
// playing, stopped before they were decoded and still decoding, and with pictures still being decoded.
TEST(DecodingTest, TheWindowClosesWhileSoundsAndPicturesAreStillDecoding) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Swatches swatches;
    std::vector<Blob> sounds;
    sounds.reserve(8);
    for (int pitch = 0; pitch < 8; ++pitch) sounds.push_back(Blob::of(tone(pitch)));
    std::mt19937 dice(11);
    for (int round = 0; round < 8; ++round) {
        sdl::Window window("Decoding");
        window.stage().expect(swatches.inOrder(dice));
        for (int i = 0; i < shownAtOnce; ++i)
            window.stage().root().add(swatches.arts[(round + i) % swatchCount]);
        Audio& audio = window.audio();
        for (int k = 0; k < 12; ++k) {
            const Channel channel = audio.play(sounds[(round + k) % sounds.size()],
                                               {.offset = Millis{k * 40}, .loops = k % 3 + 1});
            ASSERT_NE(channel, Channel::none) << "no sound was opened, so nothing here is tested";
            if (k % 3 == 0) audio.stop(channel);
            if (k % 4 == 1) window.step(Millis{0});
            if (k == 8 && round % 2 == 0) audio.stopAll();
        }
        if (round % 3 == 0) window.step(Millis{30});
    }
}

}  // namespace
}  // namespace mg
