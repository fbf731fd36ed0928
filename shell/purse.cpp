/*
 * Keeps the coins and the daily offers on top of the saved progress. The methods that can refuse
 * test first, then mark in progress_ what was bought or rewarded, and last call commit, which
 * moves the coins, stores both groups, flushes once and tells the listener. The mark has to
 * precede commit, or the write would lack it.
 */
#include "shell/purse.h"

#include <limits>

namespace mg::shell {

Purse::Purse(Device& device, const Services& services)
    : device_(device),
      today_(services.dayOfMonth),
      store_(services.storeFolder, "room1", [&device](const std::string& line) { device.log(line); }),
      progress_(Progress::restore(store_, device)) {
    // Only the gift wheel compares days when asked; the other offers go by flags, which this reset
    // has to free before usedToday is called. No listener is set yet, so commit(0) merely saves.
    progress_.checkshare(today_);
    commit(0);
}

void Purse::commit(int coins) {
    progress_.coinPoint += coins;
    progress_.storeobject(store_);
    progress_.storeobject1(store_);
    store_.flush();
    changed_();
}

int Purse::balance() const {
    // Converting a double beyond the range of int is undefined, so the cap comes before the cast.
    return static_cast<int>(std::min<double>(progress_.coinPoint, std::numeric_limits<int>::max()));
}

bool Purse::usedToday(Offer offer) const {
    switch (offer) {
    case Offer::giftWheel:
        return progress_.giftDay == today_;
    case Offer::video:
    case Offer::socialShare:
        return progress_.isFacebookAvaiable;
    case Offer::signIn:
        return progress_.isFacebookAvaiable1;
    case Offer::secondNetwork:
        return progress_.isTwitterAvaiable;
    case Offer::genericShare:
        return progress_.commanShare;
    }
    return true;
}

bool Purse::earnBalance(int level) {
    // Throws for a level outside 1 to 20, before anything has changed.
    const int cost = checkCoinsOpen.at(level - 1);
    if (progress_.levelopen[level] || balance() < cost) return false;
    device_.log("level Opened");
    progress_.mycoinvar = 1;
    progress_.levelopen[level] = true;
    commit(-cost);
    return true;
}

bool Purse::buyWalkthrough(int level) {
    if (progress_.Walkthrough[level] || balance() < walkthroughPrice) return false;
    progress_.Walkthrough[level] = true;
    commit(-walkthroughPrice);
    return true;
}

bool Purse::rewardEscape(int level) {
    // Counts the open levels up to the first locked one: with 1, 2 and 4 open it stops at 2. Only
    // 20 means that none is locked.
    int conint = 0;
    while (conint < levelCount && progress_.levelopen[conint + 1]) ++conint;
    if (conint == levelCount) {
        progress_.alllevelCompleted = true;
        commit(0);
        return false;
    }
    device_.log("level is Completed");
    if (progress_.levelCompletedPoints[level] || progress_.alllevelCompleted) return false;
    device_.log("levelscore--->" + std::to_string(level * 100));
    progress_.levelCompletedPoints[level] = true;
    commit(completionReward);
    return true;
}

void Purse::rewardPuzzle() {
    commit(puzzleReward);
}

void Purse::rewardSpin(int prize) {
    if (usedToday(Offer::giftWheel)) return;
    progress_.giftDay = today_;
    commit(prize);
}

void Purse::rewardShare(bool& used, Progress::Day& day) {
    if (used) return;
    used = true;
    day = today_;
    commit(shareReward);
}

void Purse::FBShareSuccess() {
    rewardShare(progress_.isFacebookAvaiable, progress_.lastFbShare);
}

void Purse::rewardGenericShare() {
    rewardShare(progress_.commanShare, progress_.lastcommanShare);
}

}  // namespace mg::shell
