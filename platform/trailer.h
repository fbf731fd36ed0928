// The desktop's advertising client. It contacts no one: its one video is the game's own trailer.
#pragma once

#include "platform/pack.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace mg {

class Trailer : public Advertising {
public:
    /// Plays the pack's scene "trailer" over everything on the stage.
    Trailer(Stage& stage, const Pack& pack) : layer_(stage.root().addGroup()), art_(pack.scene("trailer")) {}
    Trailer(const Trailer&) = delete;
    ~Trailer() override { layer_.remove(); }

    void start(const std::string& bannerUnit, std::function<void(Notice)> listener) override;
    /// The desktop shows no banner, so there is none to refresh.
    void refreshBanner() override {}
    /// Reports the reward only if the trailer is left to reach its end.
    void showRewardedVideo(const std::string& unit) override;

private:
    void close();

    Node& layer_;
    const Art& art_;
    std::function<void(Notice)> notify_ = [](Notice) {};
};

}  // namespace mg
