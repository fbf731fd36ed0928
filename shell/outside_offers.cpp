/*
 * Connects the advertising, push, social and share clients to the purse. Each client may be
 * absent, so every use tests its pointer first. run() starts an offer and tells the coin panel
 * whether it could; the reward comes later, from a client's callback. For that reason this object
 * has to live as long as the clients may call it.
 */
#include "shell/outside_offers.h"

#include "shell/accounts.h"

namespace mg::shell {
namespace {

constexpr Millis bannerRefresh{120000};
constexpr float outOfView = 850;

// A missing or unreadable icon is no obstacle: the share message is then built without an image.
std::optional<Blob> loadIcon(const Device& device) {
    try {
        return Blob::of(readFile(device.moduleFolder() / "icon.png"));
    } catch (const LoadError&) {
        return std::nullopt;
    }
}

}  // namespace

OutsideOffers::OutsideOffers(Device& device, const Services& services, Purse& purse, Sounds& sounds,
                             Node& adblock)
    : device_(device),
      services_(services),
      purse_(purse),
      sounds_(sounds),
      adblock_(adblock),
      urlStr_(std::string(accounts::storePagePrefix) + accounts::appId),
      shareImage_(loadIcon(device)) {
    if (Advertising* advertising = services.advertising) {
        advertising->start(accounts::bannerAdUnit, [this](Advertising::Notice notice) { hear(notice); });
        // Refreshes the banner every two minutes.
        adblock.every(bannerRefresh, [advertising] { advertising->refreshBanner(); });
    }
    if (services.push && services.push->notificationsAvailable()) {
        services.push->start(accounts::pushAppId, accounts::pushSender, true);
    }
    if (services.social) services.social->start(accounts::socialAppId);
}

void OutsideOffers::hear(Advertising::Notice notice) {
    using enum Advertising::Notice;
    switch (notice) {
    // These five notices all push the banner's placeholder down to 850, leaving its horizontal
    // place alone.
    case noAd:
    case interstitialReceived:
    case screenPresented:
    case screenDismissed:
    case leftApplication:
        return adblock_.moveTo({adblock_.position().x, outOfView});
    case videoRewarded:
        // A watched video is credited through the same purse call as a finished social share.
        purse_.FBShareSuccess();
        return sounds_.soundcontinueFun();
    default:
        return;
    }
}

// True means that the offer was passed on, not that it was fulfilled or paid.
bool OutsideOffers::run(Offer offer) {
    switch (offer) {
    case Offer::video:
        return showRewardedVideoAd();
    case Offer::socialShare:
        return sharecomplete("Congrats...If you feel excited in playing our games share this game.");
    case Offer::signIn:
        return postFun();
    case Offer::genericShare:
        return sharemessage();
    default:  // No device has a client for the second network.
        return false;
    }
}

bool OutsideOffers::showRewardedVideoAd() {
    if (!services_.advertising) return false;
    try {
        // While the app is away nothing is requested, yet the result is still true, because false
        // would make the panel say that the offer is not supported.
        if (!advar_) services_.advertising->showRewardedVideo(accounts::rewardedVideoAdUnit);
    } catch (const std::exception& error) {
        device_.log(std::string("No video: ") + error.what());
    }
    return true;
}

bool OutsideOffers::sharecomplete(const std::string& message) {
    // Without a signed-in user the share turns into a sign-in, and the player has to choose the
    // offer again to share. With no social client at all, postFun() returns false.
    if (!services_.social || !services_.social->signedIn()) return postFun();
    services_.social->share({"Morrowgate", message, urlStr_, accounts::imageUrl}, [this](auto outcome) {
        // Any outcome other than finished earns nothing.
        if (outcome == SocialNetwork::Outcome::finished) purse_.FBShareSuccess();
    });
    return true;
}

bool OutsideOffers::postFun() {
    // Someone already signed in has nothing left to do here, so the offer is refused.
    if (!services_.social || services_.social->signedIn()) return false;
    services_.social->signIn("public_profile");
    return true;
}

bool OutsideOffers::sharemessage() {
    if (!services_.shareSheet) return false;
    const ShareSheet::Message message{"Morrowgate Intersting Game", urlStr_, false, shareImage_, {800, 800}};
    services_.shareSheet->share(message, [this](bool /*shared*/) {
        device_.log("Generic share completed.");
        purse_.rewardGenericShare();
    });
    return true;
}

}  // namespace mg::shell
