/*
 * Builds the panels around a level, loads the level into its own node and then follows its state.
 * Once loaded, the level gets this screen as its host, through which it can hide the loading
 * animation and report a puzzle reward. A check on every tick shows the controls and notices the
 * escape.
 */
#include "shell/level_screen.h"

#include "platform/module_loader.h"

namespace mg::shell {
namespace {

constexpr float bannerShown = 25, bannerResting = -70;
constexpr Millis bannerTime{3000};

}  // namespace

// The options and walkthrough panels are given callbacks that open purchasepanel_, which is built
// after them so that it lies on top. They must not call back during construction.
LevelScreen::LevelScreen(Node& node, const Hub& hub, int lev)
    : hub_(hub),
      lev_(lev),
      mc_(node["mc"]),
      mc2_(node["mc2"]),
      loaderAnim_(node["LoaderAnim"]),
      puzzleearnIns_(node["puzzleearnIns"]),
      optionPanel_(node, hub, [this] { purchasepanel_.purchaseEarn(); }),
      walkpanel_(node, hub, lev, [this] { purchasepanel_.purchaseEarn(); }),
      purchasepanel_(node, hub) {
    mc2_.setVisible(false);
    loaderAnim_.playFrom(1);
    node["Menu_bt"].on(Touch::press, [this] { optionPanel_.Menu_btfun(); });
    mc2_["walkthrough_bt"].on(Touch::press, [this] { walkpanel_.walkthrough_Func(); });
    puzzleearnIns_["reward"].setNumber(puzzleReward);
    // A failed load is only logged; completeHandler() is then not called, so the controls stay
    // hidden.
    loadLevel(
        mc_, hub.device, lev, [this](Level& level) { completeHandler(level); },
        [&hub](const std::string& reason) { hub.device.log("The level cannot be loaded: " + reason); });
}

void LevelScreen::completeHandler(Level& level) {
    level.onAdded(*this);
    mc_.everyTick([this, &level] { checkLastFrame(level); });
}

void LevelScreen::checkLastFrame(const Level& level) {
    mc2_.setVisible(level.state() != Level::State::start);
    // The gover state counts as the level escaped, and the navigator takes over from there.
    if (level.state() == Level::State::gover) hub_.navigator.showEscaped(lev_);
}

void LevelScreen::hideLoaderAnim() {
    loaderAnim_.stop();
    loaderAnim_.setVisible(false);
}

void LevelScreen::coin_fun() {
    Node& banner = puzzleearnIns_;
    // The steps are chained: the banner glides in, rests for three seconds and glides back out.
    // The reward below does not wait for them.
    banner.glideTo({banner.position().x, bannerShown}, slideTime, [&banner] {
        banner.after(bannerTime, [&banner] {
            banner.glideTo({banner.position().x, bannerResting}, slideTime);
        });
    });
    hub_.purse.rewardPuzzle();
}

void LevelScreen::Updatefun() {
    mc2_["totalcoins"].setNumber(hub_.purse.balance());
    walkpanel_.Updatefun();
    purchasepanel_.Updatefun();
}

}  // namespace mg::shell
