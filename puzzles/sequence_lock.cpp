/*
 * Counts taps that come in button order and solves the site after the last one. The count lives in
 * the attempt, while the mechanism supplies the names, whose order is also the solution.
 */
#include "puzzles/sequence_lock.h"

namespace mg {
namespace {

class Attempt : public Behaviour {
public:
    Attempt(PuzzleSite& site, Controls buttons) : site_(site), buttons_(std::move(buttons)) {
        buttons_.on(Touch::tap, [this](int button) { clickFun7(button); });
    }

private:
    void clickFun7(int button) {
        buttons_[button].playFrom(2);
        // The expected button counts only while the site is ready. With three buttons, taps 1, 2,
        // 1 take the count to 2, 3 and back to 1, so after that last tap button 1 is still
        // expected.
        cont_ = button == cont_ && site_.ready() ? cont_ + 1 : 1;
        if (cont_ <= buttons_.count()) return;
        buttons_.off(Touch::tap);
        site_.solve();
    }

    PuzzleSite& site_;
    Controls buttons_;
    int cont_ = 1;  ///< the button expected next
};

class SequenceLock : public Mechanism {
public:
    explicit SequenceLock(int buttons) : buttons_(buttons) {}

    std::vector<std::string> controls() const override { return family("N", buttons_); }
    Tapped tapped() const override { return Tapped::isPressed; }
    std::vector<int> frames(bool /*solved*/) const override { return {}; }
    std::vector<std::string> solution() const override { return controls(); }
    void arm(PuzzleSite& site) const override {
        site.scene().attach<Attempt>(site, Controls(site.scene(), controls()));
    }

private:
    int buttons_;
};

}  // namespace

MechanismPtr sequence(int buttons) {
    return std::make_shared<SequenceLock>(buttons);
}

}  // namespace mg
