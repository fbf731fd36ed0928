// The screen that hosts a level. The module lives in it, so leaving the screen cancels or unloads it.
#pragma once

#include "platform/level.h"
#include "shell/coin_panel.h"
#include "shell/options_panel.h"
#include "shell/walkthrough_offer.h"

namespace mg::shell {

class LevelScreen : public Screen, private LevelHost {
public:
    LevelScreen(Node& node, const Hub& hub, int lev);

    void Updatefun() override;

private:
    void hideLoaderAnim() override;
    void coin_fun() override;
    void completeHandler(Level& level);
    void checkLastFrame(const Level& level);

    const Hub& hub_;
    int lev_;
    // Found before the level arrives, since it may use the same names.
    Node &mc_, &mc2_, &loaderAnim_, &puzzleearnIns_;
    OptionsPanel optionPanel_;
    WalkthroughOffer walkpanel_;
    CoinPanel purchasepanel_;
};

}  // namespace mg::shell
