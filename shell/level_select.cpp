/*
 * Lists the levels with their prices and opens one when its button is released. A level that is
 * neither open nor affordable leads to the coin panel instead. The strip does the scrolling and
 * the purse keeps the balance and the open levels.
 */
#include "shell/level_select.h"

namespace mg::shell {

LevelSelect::LevelSelect(Node& node, const Hub& hub, float& moveX)
    : node_(node), hub_(hub), strip_(node, moveX), purchasepanel_(node, hub) {
    node.stage().expect({&node.art(), &hub.pack.scene("purchasepanel")});
    node["earn_bt"].on(Touch::press, [this] { purchasepanel_.purchaseEarn(); });
    // Going through purchase_fun() gives this shortcut the same daily check and notices as the
    // card in the panel.
    node["videoOffer.mc2"].on(Touch::press, [this] { purchasepanel_.purchase_fun(Offer::video); });
    readdfun();
}

void LevelSelect::readdfun() {
    for (int lev = 1; lev <= levelCount; ++lev) {
        Node& button = node_["S" + std::to_string(lev)];
        button.showFrame(hub_.purse.progress().levelopen[lev] ? 2 : 1);
        // Levels count from 1 but the price table from 0, so level 1 reads entry 0.
        button["txt_mc.txt"].setNumber(checkCoinsOpen.at(lev - 1));
        button.on(Touch::release, [this, lev] { continuefun(lev); });
    }
}

void LevelSelect::continuefun(int lev) {
    // A drag also ends in a release over some button, and must not open that level.
    if (strip_.scrolled()) return;
    // An open level stops the test early, so earnBalance() is asked only for a closed one.
    if (hub_.purse.progress().levelopen[lev] || hub_.purse.earnBalance(lev)) {
        hub_.navigator.showLevel(lev);
    } else {
        purchasepanel_.purchaseEarn();
    }
}

void LevelSelect::Updatefun() {
    node_["totalcoins"].setNumber(hub_.purse.balance());
    purchasepanel_.Updatefun();
}

void LevelSelect::leveCompleteAction(int lev) {
    if (!hub_.purse.rewardEscape(lev)) return;
    Node& banner = node_["levelCompletedPlay"];
    banner["reward"].setNumber(completionReward);
    // The banner hides itself on reaching its last frame.
    banner.onFrame([&banner](int frame) { banner.setVisible(frame < banner.frames()); });
    banner.playFrom(2);
}

}  // namespace mg::shell
