/*
 * Takes a level from its start screen to the board on a tap, and at the end marks it over and
 * turns input off.
 */
#include "runtime/level_root.h"

namespace mg {

LevelRoot::LevelRoot(Node& node, Rules rules, const Pack& pack, Device& device)
    : node_(node), rules_(std::move(rules)), pack_(pack), device_(device) {
    node.after(Millis{0}, [this] { delay(); });
}

void LevelRoot::onAdded(LevelHost& shell) {
    theParent_ = &shell;
    device_.log("parrr-----------the game shell");
    shell.hideLoaderAnim();
}

void LevelRoot::delay() {
    state_ = State::start;
    node_.add(pack_.scene("start"))["startbtn"].on(Touch::tap, [this] { startbtnfun(); });
    node_.stage().expect({&pack_.scene(rules_.startView), &pack_.scene("board")});
}

void LevelRoot::startbtnfun() {
    state_ = State::game;
    // The start screen goes before the board's group is added, since clearing the children
    // afterwards would take the group too.
    node_.removeChildren();
    Node& board = node_.addGroup();
    board_ = &board.attach<Board>(board, *this, device_.audio());
}

void LevelRoot::escape() {
    state_ = State::gover;
    node_.setInput(false);
}

void LevelRoot::payCoins() {
    if (theParent_) theParent_->coin_fun();
}

}  // namespace mg
