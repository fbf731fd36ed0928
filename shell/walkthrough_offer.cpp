/*
 * Shows the offer panel only when the walkthrough still has to be paid for; otherwise, and after a
 * purchase, it opens the page in the browser.
 */
#include "shell/walkthrough_offer.h"

namespace mg::shell {

WalkthroughOffer::WalkthroughOffer(Node& screen, const Hub& hub, int lev, Action earn)
    : node_(screen.add(hub.pack.scene("walkpanel"))), hub_(hub), lev_(lev) {
    node_.setVisible(false);
    node_["close_bt"].on(Touch::release, [this] { node_.setVisible(false); });
    node_["btnok"].on(Touch::press, [this] {
        // After a refusal the panel stays open.
        if (!hub_.purse.buyWalkthrough(lev_)) return;
        node_.setVisible(false);
        walkfuncomman();
    });
    node_["btnearn"].on(Touch::press, [this, earn = std::move(earn)] {
        node_.setVisible(false);
        earn();
    });
}

void WalkthroughOffer::walkthrough_Func() {
    const Progress& progress = hub_.purse.progress();
    if (progress.Walkthrough[lev_] || progress.alllevelCompleted) return walkfuncomman();
    // At a price of 25, a balance of 25 shows frame 1 and 24 shows frame 2.
    node_["opt"].showFrame(hub_.purse.balance() >= walkthroughPrice ? 1 : 2);
    node_.setVisible(true);
}

void WalkthroughOffer::walkfuncomman() const {
    const std::string page = "level" + std::to_string(lev_) + ".html";
    // The walkthroughs folder lies beside the module folder, not in it.
    hub_.browse(fileAddress(hub_.device.moduleFolder().parent_path() / "walkthroughs" / page));
}

}  // namespace mg::shell
