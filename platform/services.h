// The outside services of a phone, as far as the game uses them. Notices come on the game's own thread.
#pragma once

#include <filesystem>

#include "platform/node.h"

namespace mg {

class Advertising {
public:
    enum class Notice {
        noAd,
        bannerReceived,
        interstitialReceived,
        screenPresented,
        screenDismissed,
        leftApplication,
        videoOpened,
        videoStarted,
        videoClosed,
        videoRewarded,
    };

    virtual ~Advertising() = default;
    virtual void start(const std::string& bannerUnit, std::function<void(Notice)> listener) = 0;
    virtual void refreshBanner() = 0;
    /// Loads the video and shows it as soon as it can. May throw.
    virtual void showRewardedVideo(const std::string& unit) = 0;
};

/// The game heeds none of this client's notices, so it has no listener.
class Push {
public:
    virtual ~Push() = default;
    virtual bool notificationsAvailable() const = 0;
    virtual void start(const std::string& appId, const std::string& sender, bool showAlerts) = 0;
};

class SocialNetwork {
public:
    struct Post {
        std::string title, message, link, imageAddress;
    };
    enum class Outcome { cancelled, failed, finished };

    virtual ~SocialNetwork() = default;
    virtual void start(const std::string& appId) = 0;
    virtual bool signedIn() const = 0;
    virtual void signIn(const std::string& permission) = 0;
    virtual void share(const Post& post, std::function<void(Outcome)> report) = 0;
};

class ShareSheet {
public:
    struct Message {
        std::string text, link;
        bool linkOnly = false;
        std::optional<Blob> image;
        Point imageSize;  ///< the largest that is worth sending, in pixels
    };

    virtual ~ShareSheet() = default;
    /// Reports once, when the sheet has gone, whether anything was shared.
    virtual void share(const Message& message, std::function<void(bool shared)> report) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& address) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    /// False if the system refused.
    virtual bool copy(const std::string& text) = 0;
};

/// What an app is handed beside its device. A client that the device does not support is null.
struct Services {
    std::filesystem::path storeFolder;
    int dayOfMonth = 1;
    std::function<double()> random;  ///< uniform, from 0 up to but not 1
    Browser* browser = nullptr;
    Advertising* advertising = nullptr;
    Push* push = nullptr;
    SocialNetwork* social = nullptr;
    ShareSheet* shareSheet = nullptr;
};

/// The address at which a browser finds a local file.
std::string fileAddress(const std::filesystem::path& file);

}  // namespace mg
