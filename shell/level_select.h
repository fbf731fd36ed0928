// The screen on which levels are bought and opened.
#pragma once

#include "shell/coin_panel.h"
#include "shell/level_strip.h"

namespace mg::shell {

class LevelSelect : public Screen {
public:
    /// `moveX` remembers the strip's page from one showing to the next.
    LevelSelect(Node& node, const Hub& hub, float& moveX);

    void Updatefun() override;
    /// Pays the completion reward under its banner, if it is due.
    void leveCompleteAction(int lev);

private:
    void readdfun();
    void continuefun(int lev);

    Node& node_;
    const Hub& hub_;
    LevelStrip strip_;
    CoinPanel purchasepanel_;
};

}  // namespace mg::shell
