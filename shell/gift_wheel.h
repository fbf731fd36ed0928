// The wheel that may be spun once a day. Its prize is saved at the moment it is shown.
#pragma once

#include "shell/screen.h"

namespace mg::shell {

/// Every whole number from `lo` to `hi` in random order. At each draw the least and the greatest that remain
/// have half the chance of the others.
std::vector<int> generateRandom(int lo, int hi, const std::function<double()>& random);

class GiftWheel {
public:
    /// Lays it, hidden, over what the screen holds so far.
    GiftWheel(Node& screen, const Hub& hub);
    GiftWheel(const GiftWheel&) = delete;

    /// Opens it, ready for a spin.
    void doGiftBoxAction();

private:
    void spinOpen();
    void endspin();
    void spincloseadd();

    Node& node_;
    const Hub& hub_;
    int draw_ = 1;
};

}  // namespace mg::shell
