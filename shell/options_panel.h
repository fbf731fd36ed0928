// The menu over a running level. The level is neither paused nor told.
#pragma once

#include "shell/screen.h"

namespace mg::shell {

class OptionsPanel {
public:
    /// Lays it, hidden, over what the screen holds so far. `earn` opens the coin panel.
    OptionsPanel(Node& screen, const Hub& hub, Action earn);
    OptionsPanel(const OptionsPanel&) = delete;

    void Menu_btfun() { node_.setVisible(true); }

private:
    void showMute();

    Node& node_;
    Sounds& sounds_;
};

}  // namespace mg::shell
