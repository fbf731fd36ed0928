// The game's hub. Creating it starts the game on the device, with the intro.
#pragma once

#include "shell/exit_dialog.h"

namespace mg::shell {

class Shell : private Navigator {
public:
    /// `pack` is the shell's own. It, the device and the clients in `services` must outlive the shell.
    Shell(Device& device, const Pack& pack, Services services);
    Shell(const Shell&) = delete;
    ~Shell() override;

private:
    void showTitle() override;
    void showLevelSelect() override;
    void showLevel(int lev) override;
    void showEscaped(int lev) override;

    template <class Kind, class... Arguments>
    Kind& show(std::string_view label, Arguments&&... arguments);
    void watchLifeCycle();

    Services services_;
    Node& root_;
    Node& screens_;
    Purse purse_;
    Sounds sounds_;
    OutsideOffers offers_;
    Hub hub_;
    ExitDialog exitDialog_;
    Screen* screen_ = nullptr;
    float moveX_ = 0;
};

}  // namespace mg::shell
