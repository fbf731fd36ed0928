/*
 * Runs one spin of the gift wheel, driven by the frames of its clips. Opening resets the clips, a
 * press draws the prize and starts the wheel, and the wheel's last spinning frame calls endspin(),
 * which pays out and starts the reveal. The end of the reveal makes the close button work again.
 */
#include "shell/gift_wheel.h"

#include <numeric>

namespace mg::shell {
namespace {

constexpr std::array prizes{25, 35, 50, 75, 90, 100, 115, 130};
constexpr Millis windUp{500};
// Frames of the wheel, then of the reveal.
constexpr int spinStarts = 2, spinEnds = 17, beforePrizes = 38;
constexpr int prizeRings = 8, revealEnds = 24;

}  // namespace

std::vector<int> generateRandom(int lo, int hi, const std::function<double()>& random) {
    std::vector<int> remaining(hi - lo + 1), drawn;
    std::iota(remaining.begin(), remaining.end(), lo);
    while (!remaining.empty()) {
        // With eight numbers left, a random value of 0.5 gives 3.5, which rounds to index 4. The
        // values must lie between 0 and 1, or the index leaves the list.
        const auto next =
            remaining.begin() + std::lround(random() * static_cast<double>(remaining.size() - 1));
        drawn.push_back(*next);
        remaining.erase(next);
    }
    return drawn;
}

GiftWheel::GiftWheel(Node& screen, const Hub& hub)
    : node_(screen.add(hub.pack.scene("spinPanel"))), hub_(hub) {
    node_.setVisible(false);
    node_["num"].onFrame([this](int frame) {
        if (frame == spinStarts) hub_.sounds.playSound("coinbt");
        if (frame == spinEnds) endspin();
    });
    node_["lockk"].onFrame([this](int frame) {
        if (frame == prizeRings) hub_.sounds.playSound("coinbt1");
        if (frame == revealEnds) spincloseadd();
    });
}

void GiftWheel::doGiftBoxAction() {
    // Back to frame 1, so that nothing of an earlier spin is still showing.
    for (const char* clip : {"lockk", "num", "spinbt", "zel"}) node_[clip].showFrame(1);
    node_.setVisible(true);
    spincloseadd();
    node_["spinbt"].on(Touch::press, [this] { spinOpen(); });
}

void GiftWheel::spinOpen() {
    node_["spinbt"].playFrom(2);
    // The prize is settled before the wheel moves; only the first number of the shuffled list is
    // used.
    draw_ = generateRandom(1, prizes.size(), hub_.services.random).front();
    // Both buttons go dead for the spin: a second press would draw again, and closing would hide
    // the wheel before its prize is shown.
    node_["spinbt"].off(Touch::press);
    node_["close_bt"].off(Touch::press);
    node_["close_bt"].setAlpha(0.35F);
    node_.after(windUp, [this] { node_["num"].playFrom(spinStarts); });
}

void GiftWheel::endspin() {
    const int prize = prizes.at(draw_ - 1);
    // A draw of 3 pays 50 and shows frame 41. The prize frames lie beyond spinEnds, so showing one
    // does not call endspin() again.
    node_["num"].showFrame(beforePrizes + draw_);
    node_["lastTurn"].playFrom(1);
    node_["prize"].setNumber(prize);
    node_["lockk"].playFrom(2);
    node_["zel"].showFrame(2);
    hub_.purse.rewardSpin(prize);
}

void GiftWheel::spincloseadd() {
    node_["close_bt"].setAlpha(1);
    node_["close_bt"].on(Touch::press, [this] { node_.setVisible(false); });
}

}  // namespace mg::shell
