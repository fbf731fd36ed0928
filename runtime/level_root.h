// The top of every level: a moment's wait, the start screen, the board, and the end.
#pragma once

#include "runtime/board.h"

namespace mg {

class LevelRoot : public Level {
public:
    LevelRoot(Node& node, Rules rules, const Pack& pack, Device& device);

    State state() const override { return state_; }
    void onAdded(LevelHost& shell) override;

    const Rules& rules() const { return rules_; }
    const Pack& pack() const { return pack_; }
    Node& node() const { return node_; }
    /// Null until the start button is tapped.
    Board* board() const { return board_; }

    void escape();
    /// Does nothing when the level runs without a shell.
    void payCoins();

private:
    void delay();
    void startbtnfun();

    Node& node_;
    const Rules rules_;
    const Pack& pack_;
    Device& device_;
    State state_ = State::none;
    LevelHost* theParent_ = nullptr;
    Board* board_ = nullptr;
};

}  // namespace mg
