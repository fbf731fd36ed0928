/*
 * Plays the trailer as a rewarded video on a layer of its own and tells the listener from start()
 * how it goes, with the reward reported just before the close.
 */
#include "platform/trailer.h"

namespace mg {

void Trailer::start(const std::string& /*bannerUnit*/, std::function<void(Notice)> listener) {
    notify_ = std::move(listener);
}

void Trailer::showRewardedVideo(const std::string& /*unit*/) {
    // A call while a video is still on the layer does nothing.
    if (!layer_.children().empty()) return;
    layer_.raise();
    layer_.stage().expect({&art_});
    Node& screen = layer_.add(art_);
    screen["close_bt"].on(Touch::tap, [this] { close(); });
    Node& film = screen["film"];
    film.onFrame([this, &film](int frame) {
        if (frame < film.frames()) return;
        notify_(Notice::videoRewarded);
        close();
    });
    notify_(Notice::videoOpened);
    film.playFrom(1);
    notify_(Notice::videoStarted);
}

void Trailer::close() {
    layer_.removeChildren();
    notify_(Notice::videoClosed);
}

}  // namespace mg
