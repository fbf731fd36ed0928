/*
 * Drives a stage through a headless device: synthetic touches and advanced time go in, and the
 * handlers append words to one string, whose final text shows both what ran and in which order.
 * The fixture adds the same small scene afresh for each test that uses it. The last test sends no
 * touches and checks the order in which expected pictures are handed out.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"

namespace mg {
namespace {

using namespace std::chrono_literals;

Art box(std::string name, Rect solid, std::vector<Art> children = {}) {
    return {.name = std::move(name),
            .picture = Picture{.box = solid, .solid = solid},
            .children = std::move(children)};
}

struct StageTest : testing::Test {
    Art art = {.children = {box("chest", {100, 100, 200, 200}, {box("key", {190, 190, 10, 10})}),
                            box("veil", {0, 0, 800, 480}),
                            {.name = "lid", .area = Rect{100, 100, 200, 200}, .hidden = true, .cover = true},
                            {.name = "clip", .frames = 10}}};
    HeadlessDevice device;
    Node& scene = device.stage().root().add(art);
    std::string heard;

    Action note(const char* what) {
        return [this, what] { heard += what; };
    }
};

TEST_F(StageTest, TapsPassPicturesButNotCoversAndSmallThingsAreFingerSized) {
    scene["chest"].on(Touch::tap, note("chest "));
    scene["key"].on(Touch::tap, note("key "));
    // The point lies 12 units left of and above the key's corner, inside the chest, yet the key
    // takes the tap because its touch area is larger than its picture.
    device.tap({178, 178});
    device.tap({120, 120});
    scene["lid"].setVisible(true);
    device.tap({195, 195});
    scene["lid"].setVisible(false);
    // Input turned off on the chest also silences its child, so the last tap, right on the key,
    // adds nothing.
    scene["chest"].setInput(false);
    device.tap({195, 195});
    EXPECT_EQ(heard, "key chest ");
}

TEST_F(StageTest, ATouchReportsInOrderAndASmallWanderIsNoMove) {
    Node& chest = scene["chest"];
    scene.on(Touch::releaseAnywhere, note("anywhere "));
    chest.on(Touch::press, note("press "));
    chest.on(Touch::move, note("move "));
    chest.on(Touch::release, note("release "));
    chest.on(Touch::tap, note("tap "));
    device.drag({120, 120}, {122, 121});
    EXPECT_EQ(std::exchange(heard, ""), "press release tap anywhere ");
    // The drag ends at x = 320, past the chest's right edge at 300, so the chest hears neither
    // release nor tap, and only the scene's releaseAnywhere follows.
    device.drag({120, 120}, {320, 120});
    EXPECT_EQ(heard, "press move anywhere ");
}

TEST_F(StageTest, ADragEndsHoweverTheFingerIsLost) {
    const std::vector<std::pair<Action, const char*>> endings{
        {[&] {
             device.release({-50, 900});
         },
         "dropped"},
        {[&] { device.setActive(false); }, "lost"},
        {[&] {
             // This ending has to stay last: it leaves the scene's input off, so a later round's
             // press would not reach the chest.
             scene.setInput(false), device.release({400, 400});
         },
         "lost"}};
    Node& chest = scene["chest"];
    chest.on(Touch::press, [&] {
        device.stage().drag(chest,
                            [&](bool dropped) { heard = dropped ? "dropped" : "lost", chest.moveTo({}); });
    });
    for (const auto& [end, expected] : endings) {
        heard.clear();
        device.press({120, 120});
        device.move({150, 170});
        EXPECT_EQ(chest.position(), (Point{30, 50}));
        end();
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(StageTest, FrameActionsRunAtOnceAndThenTwentyFourTimesASecond) {
    scene["clip"].onFrame([&](int frame) { heard += std::to_string(frame); });
    scene["clip"].playFrom(2);
    EXPECT_EQ(heard, "2");
    // A frame lasts about 41.7 ms, so 130 ms holds three steps, to frames 3, 4 and 5.
    device.advance(130ms);
    EXPECT_EQ(heard, "2345");
    device.advance(5s);
    EXPECT_EQ(heard, "2345678910");
    EXPECT_EQ(device.stage().quietFor(), std::nullopt);
}

TEST_F(StageTest, AHandlerMayDiscardItsSceneAndNothingOfItRunsAfterwards) {
    scene["key"].after(10ms, note("timer "));
    scene["key"].glideTo({9, 9}, 10ms, note("tween "));
    scene["clip"].playFrom(2);
    scene["chest"].on(Touch::tap, note("tap "));
    // Forty characters are more than common libraries keep inside the string object, so the text
    // is on the heap, and reading it after remove() needs the running closure to be still alive.
    scene["chest"].on(Touch::release, [&, word = std::string(40, 'x')] {
        scene.remove();
        heard += word.substr(0, 1) + scene["key"].name();
    });
    device.tap({120, 120});
    EXPECT_FALSE(device.stage().busy());
    device.advance(1s);
    EXPECT_EQ(heard, "xkey");
}

TEST_F(StageTest, TheUserIsIdleAfterTheThresholdAndPresentAtTheNextTouch) {
    device.lifeCycle() = {.userIdle = note("idle "), .userPresent = note("present "), .idleThreshold = 40s};
    device.advance(39s);
    // The tap restarts the count, so 78 s pass without idleness; the next 2 s make 41 s since the
    // tap, past the threshold of 40 s.
    device.tap({1, 1});
    device.advance(39s);
    EXPECT_EQ(heard, "");
    device.advance(2s);
    device.advance(60s);
    device.tap({1, 1});
    EXPECT_EQ(heard, "idle present ");
}

// What a scene shows as it opens is decoded before what any expected scene shows only later, whatever the
// order of the scenes: a budget for decoding ahead is spent on the next picture first.
TEST(StageExpectTest, WhatShowsFirstComesBeforeWhatShowsLater) {
    const auto drawn = [](const std::string& name) {
        return Art{.name = name, .picture = Picture{.image = Blob::of(name)}};
    };
    Art later = drawn("later"), inClip = drawn("in clip from frame 2");
    later.hidden = true;
    // Absent on frame 1 and present on frame 2, so this picture belongs with what shows later,
    // although its dial is visible at once.
    inClip.present = {false, true};
    Art dial{.name = "dial", .frames = 2, .children = {drawn("face"), inClip}};
    const Art first{.name = "close-up", .children = {drawn("backdrop"), later, dial}};
    const Art second{.name = "room", .children = {drawn("room")}};
    HeadlessDevice device;
    device.stage().expect({&first, &second});
    const auto expected = device.stage().takeExpected();
    ASSERT_TRUE(expected);
    std::vector<std::string> order;
    for (const Picture& picture : *expected) order.emplace(order.end(), picture.image.bytes);
    EXPECT_EQ(order, (std::vector<std::string>{"backdrop", "face", "room", "later", "in clip from frame 2"}));
}

}  // namespace
}  // namespace mg
