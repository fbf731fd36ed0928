/*
 * Wires the menu's buttons to the sounds, the navigator and the caller's earn action; opening and
 * closing only change its visibility, so its handlers stay in place.
 */
#include "shell/options_panel.h"

namespace mg::shell {

OptionsPanel::OptionsPanel(Node& screen, const Hub& hub, Action earn)
    : node_(screen.add(hub.pack.scene("optionPanel"))), sounds_(hub.sounds) {
    node_.setVisible(false);
    showMute();
    node_["mute_mc"].on(Touch::release, [this] {
        sounds_.toggleMute();
        showMute();
    });
    node_["levelSelect"].on(Touch::release, [&hub] { hub.navigator.showLevelSelect(); });
    node_["menubt"].on(Touch::release, [&hub] { hub.navigator.showTitle(); });
    node_["closebt"].on(Touch::release, [this] { node_.setVisible(false); });
    // The action is moved into the handler because the parameter ends with the constructor.
    node_["earn_bt"].on(Touch::press, [this, earn = std::move(earn)] {
        node_.setVisible(false);
        earn();
    });
}

void OptionsPanel::showMute() {
    node_["mute_mc"].showFrame(sounds_.muted() ? 2 : 1);
}

}  // namespace mg::shell
