/*
 * Moves the player's progress between its fields and the key-value store. Two visitor functions
 * pair each key with its field, and both reading and writing go through them, so the two
 * directions cannot drift apart. Reading checks each value by the type of its field and leaves the
 * default where a value is absent or unusable. Saving is split into the coin group and the rest,
 * so a full save needs both store functions.
 */
#include "shell/progress.h"

namespace mg::shell {
namespace {

// The keys are the stored format: renaming one would lose the value saved under the old name.
void visitCoinGroup(auto& progress, auto visit) {
    visit("Index", progress.Index);
    visit("mycoinvar", progress.mycoinvar);
    visit("coinPoint", progress.coinPoint);
}

void visitTheRest(auto& progress, auto visit) {
    visit("giftDay", progress.giftDay);
    visit("lastFbShare", progress.lastFbShare);
    visit("lastFbInvite", progress.lastFbInvite);
    visit("lastTwShare", progress.lastTwShare);
    visit("lastcommanShare", progress.lastcommanShare);
    // Levels count from 1 in the keys as in the lookups, so the first is levelopen_1.
    for (int n = 1; n <= std::ssize(progress.levelopen.flags); ++n) {
        visit("Walkthrough_" + std::to_string(n), progress.Walkthrough[n]);
        visit("levelCompletedPoints_" + std::to_string(n), progress.levelCompletedPoints[n]);
        visit("levelopen_" + std::to_string(n), progress.levelopen[n]);
    }
    visit("isFacebookAvaiable", progress.isFacebookAvaiable);
    visit("isFacebookAvaiable1", progress.isFacebookAvaiable1);
    visit("isTwitterAvaiable", progress.isTwitterAvaiable);
    visit("commanShare", progress.commanShare);
    visit("alllevelCompleted", progress.alllevelCompleted);
}

bool take(const Store::Value& value, bool& field) {
    // A value of another type gives a null pointer, and the field keeps what it had.
    const bool* flag = std::get_if<bool>(&value);
    if (flag) field = *flag;
    return flag != nullptr;
}

/// Every stored number counts something, so it is whole and not negative.
bool take(const Store::Value& value, double& field) {
    const double* number = std::get_if<double>(&value);
    // A stored 3.7 is read as 3, and -1 is refused.
    if (!number || *number < 0) return false;
    field = std::floor(*number);
    return true;
}

bool take(const Store::Value& value, Progress::Day& field) {
    // An explicitly stored None is a valid empty day, whereas a negative number or another type
    // leaves the day empty and is reported as unusable.
    if (double day = 0; take(value, day)) field = day;
    return field || std::holds_alternative<Store::None>(value);
}

struct Writer {
    Store& store;

    void operator()(const std::string& key, auto field) const { store.set(key, field); }
    // A Day fits both operators, and the one that is not a template wins, so an empty day is
    // written as None.
    void operator()(const std::string& key, Progress::Day day) const {
        store.set(key, day ? Store::Value(*day) : Store::None{});
    }
};

}  // namespace

Progress Progress::restore(const Store& store, Device& device) {
    const auto read = [&](const std::string& key, auto& field) {
        const auto value = store.get(key);
        // A key that is absent passes silently, as on a first start; only a value that is present
        // but unfit is logged.
        if (value && !take(*value, field)) device.log("The stored " + key + " is unusable");
    };
    Progress progress;
    visitCoinGroup(progress, read);
    visitTheRest(progress, read);
    return progress;
}

void Progress::storeobject(Store& store) const {
    visitCoinGroup(*this, Writer{store});
}

void Progress::storeobject1(Store& store) const {
    visitTheRest(*this, Writer{store});
}

void Progress::checkshare(int today) {
    // Each flag holds only for the day stored beside it. An empty day equals no number, so its
    // flag is cleared too.
    if (lastFbShare != today) isFacebookAvaiable = false;
    if (lastFbInvite != today) isFacebookAvaiable1 = false;
    if (lastTwShare != today) isTwitterAvaiable = false;
    if (lastcommanShare != today) commanShare = false;
}

}  // namespace mg::shell
