/*
 * Implements locks whose dials each step one frame per tap and which are solved when all the
 * frames equal the targets. arm() hooks the taps up to a scene, solution() lists taps that solve
 * the lock from its starting frames, and the functions at the end build locks singly or from a
 * level's table. The lock itself holds only its fixed description; the current state is in the
 * frames of the scene's nodes.
 */
#include "puzzles/dial_lock.h"

namespace mg {
namespace {

class DialLock : public Mechanism {
public:
    DialLock(std::string code, std::vector<std::string> names, std::vector<int> targets, DialForm form)
        : code_(std::move(code)), names_(std::move(names)), targets_(std::move(targets)), form_(form) {}

    std::vector<std::string> controls() const override { return names_; }
    std::vector<int> frames(bool solved) const override {
        return solved ? targets_ : std::vector(names_.size(), 1);
    }
    bool outlastsSolving() const override { return form_ == DialForm::unguarded; }
    Codes codes() const override { return {{code_, targets_}}; }

    void arm(PuzzleSite& site) const override {
        const Controls dials(site.scene(), names_);
        // `dials` is captured by copy because the local one ends with arm(), long before a tap.
        dials.on(Touch::tap, [this, dials, &site](int tapped) {
            if (form_ == DialForm::gated && !site.ready()) return;
            dials[tapped].showFrame(dials[tapped].frame() + 1);
            // A tap turns a guarded or unguarded dial even when the site is not ready; only the
            // solving waits for that.
            if (dials.frames() != targets_ || !site.ready()) return;
            if (!outlastsSolving()) dials.off(Touch::tap);
            site.solve();
        });
    }

    std::vector<std::string> solution() const override {
        std::vector<std::string> taps;
        // Dials start at frame 1, so a target takes one tap fewer than its number: targets 3, 1, 2
        // give two taps on the first dial, none on the second and one on the third. Targets must
        // be at least 1.
        for (std::size_t i = 0; i < names_.size(); ++i) taps.insert(taps.end(), targets_[i] - 1, names_[i]);
        return taps;
    }

private:
    std::string code_;
    std::vector<std::string> names_;
    std::vector<int> targets_;
    DialForm form_;
};

}  // namespace

MechanismPtr dials(const std::string& prefix, std::vector<int> targets, DialForm form) {
    // Made before `targets` is moved from below, as its size is needed here.
    const auto names = family(prefix, targets.size());
    return std::make_shared<DialLock>(prefix, names, std::move(targets), form);
}

MechanismPtr oneDial(const std::string& name, int target) {
    return std::make_shared<DialLock>(name, std::vector{name}, std::vector{target}, DialForm::guarded);
}

void addDialLocks(Rules& level, const std::vector<DialLockRow>& locks, DialForm form) {
    for (const DialLockRow& lock : locks) {
        level.add(Puzzle{.scene = lock.scene,
                         .prop = lock.prop,
                         .mechanism = dials(lock.dials, lock.targets, form),
                         .needs = lock.needs,
                         .sets = lock.sets,
                         .offers = lock.offers,
                         .consumes = lock.consumes,
                         .stop = lock.stop,
                         .locking = lock.locking,
                         .opening = lock.opening,
                         .clues = lock.clues});
    }
}

}  // namespace mg
