// The memory pairs puzzle on a bare board of sixteen cards.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "puzzles/memory_pairs.h"

namespace mg {
namespace {

// Frames 1 to 8 are the faces and frame 9 is the back, so the back is also the number of frames of
// a card.
constexpr int pairs = 8, back = pairs + 1;

Art cards() {
    Art scene;
    for (int card = 1; card <= 2 * pairs; ++card) {
        // Four cards to a row: card 6 has column 1 and row 1, which puts it at {200, 100}. The
        // gaps of 20 keep the cards apart.
        const int column = (card - 1) % 4, row = (card - 1) / 4;
        const Rect place{100.0F * column + 100, 100.0F * row, 80, 80};
        scene.children.push_back({.name = numbered("N", card), .frames = back, .area = place});
    }
    return scene;
}

struct Site : PuzzleSite {
    explicit Site(Node& node) : node(node) {}
    Node& scene() const override { return node; }
    bool ready() const override { return true; }
    bool solved() const override { return isSolved; }
    void solve() override { isSolved = true; }
    void setBoardInput(bool on) override { node.setInput(on); }

    Node& node;
    bool isSolved = false;
};

struct MemoryPairsTest : testing::Test {
    MemoryPairsTest() {
        // The cards are laid face down before the puzzle is armed, since a node otherwise starts
        // at frame 1, which is a face here.
        for (int card = 1; card <= 2 * pairs; ++card) scene[numbered("N", card)].showFrame(back);
        memoryPairs(pairs)->arm(site);
    }

    /// Turns the cards one after another, each to the end of its turn and of any reset it leads to.
    void turn(const std::vector<int>& numbers) {
        for (const int card : numbers) {
            const Node& node = scene[numbered("N", card)];
            device.tap(node.tapArea().centre());
            device.settle();
        }
    }
    int frameOf(int card) { return scene[numbered("N", card)].frame(); }

    const Art art = cards();
    HeadlessDevice device;
    Node& scene = device.stage().root().add(art);
    Site site{scene};
};

TEST_F(MemoryPairsTest, ACountedPairTakesNoTapsSoItCannotBeCountedAgain) {
    turn({1, 9});
    EXPECT_EQ(frameOf(1), 1);
    EXPECT_FALSE(scene["N1"].armed());
    // If these taps counted, the eight repeats would reach the eight pairs needed with only one
    // pair found.
    for (int again = 0; again < pairs; ++again) turn({1, 9});
    EXPECT_FALSE(site.isSolved);
    for (int card = 2; card <= pairs; ++card) turn({card, card + pairs});
    EXPECT_TRUE(site.isSolved);
    // Cards n and n + 8 share a face: card 9 gives (9 - 1) % 8 + 1 = 1, as card 1 does.
    for (int card = 1; card <= 2 * pairs; ++card) EXPECT_EQ(frameOf(card), (card - 1) % pairs + 1);
}

TEST_F(MemoryPairsTest, AMissTurnsEveryCardBackAndLosesEveryPair) {
    for (int card = 1; card < pairs; ++card) turn({card + pairs, card});
    // With seven pairs found, the same card tapped twice is a miss and no pair, and it costs the
    // whole board.
    turn({8, 8});
    for (int card = 1; card <= 2 * pairs; ++card) {
        EXPECT_EQ(frameOf(card), back) << "card " << card;
        EXPECT_TRUE(scene[numbered("N", card)].armed()) << "card " << card;
    }
    // This would be the eighth pair had the first seven been kept; after the miss it is the first,
    // and seven more are needed.
    turn({8, 16});
    EXPECT_FALSE(site.isSolved);
    for (int card = 1; card < pairs; ++card) turn({card, card + pairs});
    EXPECT_TRUE(site.isSolved);
}

}  // namespace
}  // namespace mg
