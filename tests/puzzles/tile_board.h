// A close-up of four tiles, a1 a2 over a3 a4, for puzzle families that are worked by touch.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless.h"
#include "puzzles/controls.h"

namespace mg {

/// Tiles a1 a2 over a3 a4, of four frames each.
inline Art tileSquare() {
    Art scene;
    for (int tile = 0; tile < 4; ++tile) {
        const int column = tile % 2;
        const int row = tile / 2;
        const Rect cell{100.0F + 100.0F * static_cast<float>(column), 100.0F + 100.0F * static_cast<float>(row), 80, 80};
        scene.children.push_back({.name = numbered("a", tile + 1), .frames = 4, .area = cell});
    }
    return scene;
}

/// The puzzle's site: a headless device showing `art`, which is solved once `solve` has been called.
struct TileBoard : testing::Test, PuzzleSite {
    TileBoard(Art drawing, MechanismPtr mechanism) : art(std::move(drawing)), puzzle(std::move(mechanism)) {}

    const Art art;
    HeadlessDevice device;
    MechanismPtr puzzle;
    Node* node = nullptr;
    bool clueSeen = true;
    int solvings = 0;

    Node& scene() const override { return *node; }
    bool ready() const override { return clueSeen; }
    bool solved() const override { return solvings > 0; }
    void solve() override { ++solvings; }
    void setBoardInput(bool) override {}

    /// What a scene's restore does before the puzzle is armed.
    virtual void restore() {}
    /// Shows the close-up afresh, as its scene would be built.
    void show() {
        if (node) node->remove();
        node = &device.stage().root().add(art);
        restore();
        puzzle->arm(*this);
    }
    void SetUp() override { show(); }

    void touch(const std::string& control) { device.tap(*device.reach((*node)[control])); }
    /// Presses the controls, between spaces, each once the move before it has ended.
    void press(const std::string& controls) {
        using namespace std::chrono_literals;
        std::istringstream names(controls);
        for (std::string name; names >> name; device.advance(600ms)) touch(name);
    }
    std::vector<int> pictures() const { return Controls(*node, family("a", 4)).frames(); }
};

}  // namespace mg
