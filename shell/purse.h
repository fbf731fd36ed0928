// Every way of earning and spending coins. A change reaches the device in one write, together with what it
// bought or rewarded. An operation that returns false has moved no coins.
#pragma once

#include "platform/services.h"
#include "shell/progress.h"

namespace mg::shell {

/// What it costs to unlock each level, from the first.
inline constexpr std::array<int, levelCount> checkCoinsOpen{0,   250, 300, 400, 425, 450, 550, 500, 450, 425,
                                                            550, 530, 560, 570, 450, 400, 450, 500, 450, 400};
inline constexpr int walkthroughPrice = 25;
inline constexpr int completionReward = 20, puzzleReward = 10, shareReward = 25;

/// The offers of the coin panel, by the numbers in their names.
enum class Offer { giftWheel = 1, video, socialShare, signIn, secondNetwork = 10, genericShare };

class Purse {
public:
    /// Restores the progress and makes the daily reset. The day stays as it is for the whole run.
    Purse(Device& device, const Services& services);

    const Progress& progress() const { return progress_; }
    int balance() const;
    bool usedToday(Offer offer) const;
    /// `listener` hears of every change.
    void onChange(Action listener) { changed_ = std::move(listener); }

    /// Unlocks a locked level, if the balance covers its cost.
    bool earnBalance(int level);
    bool buyWalkthrough(int level);
    /// Pays for a level's first escape while some level is locked; once none is, notes that instead.
    bool rewardEscape(int level);
    void rewardPuzzle();
    // Each of these pays once a day, however often it is called.
    void rewardSpin(int prize);
    void FBShareSuccess();  ///< for the video or the social post, whichever comes first
    void rewardGenericShare();

private:
    void rewardShare(bool& used, Progress::Day& day);
    void commit(int coins);

    Device& device_;
    const int today_;
    Store store_;
    Progress progress_;
    Action changed_ = [] {};
};

}  // namespace mg::shell
