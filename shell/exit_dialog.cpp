/*
 * Keeps one dialog parked below the stage until it is asked for, and lets its current frame decide
 * what yes does. No simply parks it again.
 */
#include "shell/exit_dialog.h"

namespace mg::shell {
namespace {

constexpr Point shown{400, 260}, parked{400, 1200};

}  // namespace

ExitDialog::ExitDialog(const Hub& hub)
    : layer_(hub.device.stage().root().add(hub.pack.scene("exitDialog"))), dialog_(layer_["gamesClose_mc"]) {
    dialog_.moveTo(parked);
    dialog_["no_btn"].on(Touch::release, [this] { dialog_.moveTo(parked); });
    dialog_["yes_btn"].on(Touch::release, [this, &hub] {
        // The frame is read at the release, so a question changed while the dialog is open is the
        // one answered. Leaving a level parks the dialog first, as it stays for later use.
        if (dialog_.frame() == quitApp) return hub.device.quit();
        dialog_.moveTo(parked);
        hub.navigator.showLevelSelect();
    });
}

void ExitDialog::show() {
    layer_.raise();
    dialog_.moveTo(shown);
}

}  // namespace mg::shell
