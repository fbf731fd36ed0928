/*
 * Runs the pair puzzle as a chain of callbacks. A tap starts a half turn that narrows the card to
 * nothing, the face is put on while the card has no width, a second half turn widens it, and the
 * card is then compared with the one left waiting. Board input is off from the tap until the card
 * has opened, so that one card turns at a time.
 */
#include "puzzles/memory_pairs.h"

namespace mg {
namespace {

constexpr Millis halfTurn{500}, resetDelay{100};

// The shift to 0 and back keeps the faces in 1 to P: with 6 pairs, card 6 gives 5 % 6 + 1 = 6 and
// card 12 gives 11 % 6 + 1 = 6.
int faceOf(int card, int pairs) {
    return (card - 1) % pairs + 1;
}

class Attempt : public Behaviour {
public:
    Attempt(PuzzleSite& site, Controls cards)
        : site_(site), cards_(std::move(cards)), pairs_(cards_.count() / 2) {
        armCards();
    }

private:
    void armCards() {
        cards_.off(Touch::tap);
        cards_.on(Touch::tap, [this](int card) { tweenrot(card); });
    }

    void tweenrot(int card) {
        site_.setBoardInput(false);
        Node& node = cards_[card];
        const auto opening = [this, card, &node] {
            node.showFrame(faceOf(card, pairs_));
            node.tween(
                halfTurn,
                [&node](float t) {
                    node.setScale({t, 1});
                },
                [this, card] { tweenrot1(card); });
        };
        node.tween(
            halfTurn,
            [&node](float t) {
                node.setScale({1 - t, 1});
            },
            opening, ease::in);
    }

    void tweenrot1(int card) {
        site_.setBoardInput(true);
        // Emptied at every call, so a second card ends the attempt whether it matches or not, and
        // the next one starts afresh.
        const auto first = std::exchange(waiting_, std::nullopt);
        if (!first) {
            waiting_ = card;
            return cards_[card].setGlow(whiteGlow);
        }
        cards_[*first].setGlow({});
        // A card tapped twice has the same frame as itself, so it is ruled out by number first.
        if (*first == card || cards_[*first].frame() != cards_[card].frame()) {
            return site_.scene().after(resetDelay, [this] { reset(); });
        }
        // A counted pair takes no taps until the next miss, or one pair turned again and again would solve it.
        cards_[*first].off(Touch::tap);
        cards_[card].off(Touch::tap);
        // reset() puts the count back to 0, so all the pairs must be found without a miss between
        // them.
        if (++counted_ < pairs_) return;
        cards_.off(Touch::tap);
        site_.solve();
    }

    void reset() {
        counted_ = 0;
        armCards();
        for (int card = 1; card <= cards_.count(); ++card) cards_[card].showFrame(pairs_ + 1);
    }

    PuzzleSite& site_;
    Controls cards_;
    int pairs_;
    std::optional<int> waiting_;
    int counted_ = 0;
};

class MemoryPairs : public Mechanism {
public:
    explicit MemoryPairs(int pairs) : pairs_(pairs) {}

    std::vector<std::string> controls() const override { return family("N", 2 * pairs_); }
    void arm(PuzzleSite& site) const override {
        site.scene().attach<Attempt>(site, Controls(site.scene(), controls()));
    }

    std::vector<int> frames(bool solved) const override {
        std::vector<int> shown(2 * pairs_);
        // The back comes after the faces: with 6 pairs it is frame 7.
        for (int card = 1; int& frame : shown) frame = solved ? faceOf(card++, pairs_) : pairs_ + 1;
        return shown;
    }

    std::vector<std::string> solution() const override {
        std::vector<std::string> taps;
        for (int card = 1; card <= pairs_; ++card)
            taps.insert(taps.end(), {numbered("N", card), numbered("N", card + pairs_)});
        return taps;
    }

private:
    int pairs_;
};

}  // namespace

MechanismPtr memoryPairs(int pairs) {
    return std::make_shared<MemoryPairs>(pairs);
}

}  // namespace mg
