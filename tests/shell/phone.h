// The real shell on a headless phone, worked by touch, with every outside client faked.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../scratch_folder.h"
#include "platform/clipboard_sheet.h"
#include "platform/headless.h"
#include "platform/trailer.h"
#include "shell/shell.h"

namespace mg::shell {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// Notes down what is asked of it, and keeps the means to answer.
struct FakeClients : Browser, Advertising, Push, SocialNetwork, ShareSheet {
    std::vector<std::string> calls, opened;
    std::function<void(Notice)> notify;
    std::function<void(Outcome)> reportPost = [](Outcome) {};
    std::function<void(bool)> reportSheet = [](bool) {};
    bool isSignedIn = true, videoFails = false;

    void open(const std::string& address) override { opened.push_back(address); }
    void start(const std::string&, std::function<void(Notice)> listener) override;
    void refreshBanner() override { calls.emplace_back("refresh"); }
    void showRewardedVideo(const std::string&) override;
    bool notificationsAvailable() const override { return true; }
    void start(const std::string&, const std::string&, bool) override { calls.emplace_back("push"); }
    void start(const std::string&) override { calls.emplace_back("social"); }
    bool signedIn() const override { return isSignedIn; }
    void signIn(const std::string& permission) override { calls.push_back(permission); }
    void share(const Post& post, std::function<void(Outcome)> report) override;
    void share(const Message& message, std::function<void(bool)> report) override;
};

class Phone : public testing::Test, public Clipboard {
public:
    /// Its level 1 is a stub with the buttons "startbtn", "puzzle" and "exit"; it has no other level.
    Phone();

    /// Starts the app afresh on the store as it is, or on the one given, and stays on the intro.
    void launch(const Json& store = {});
    /// The same, and goes on to level select.
    void start(const Json& store = {});
    /// From level select into the level's game.
    void play(int level = 1);

    /// The frontmost object of that name or path that is shown, if there is one.
    Node* shown(const std::string& path);
    /// Taps each of the paths, between spaces, where a finger reaches it, and lets a tick pass after each.
    /// A number in place of a path lets that many milliseconds pass.
    void tap(const std::string& paths);
    std::string screen();
    Json stored() const { return Json::parse(readFile(folder.path / "room1.json")); }
    /// The stored balance, having checked that every coin text in view agrees with it.
    int coins();
    int sounding(const std::string& sound) { return device->audio().sounding(pack.sound(sound)); }
    bool copy(const std::string& text) override {
        copied = text;
        return true;
    }

    const Pack pack = Pack::read(programFolder() / "modules/shell.pack");
    const Blob levelSound = Blob::of("surf");
    ScratchFolder folder;
    std::filesystem::path modules = folder.path;
    FakeClients clients;
    double luck = 0;
    Services services{folder.path, 5,       [this] { return luck; }, &clients, &clients, &clients,
                      &clients,    &clients};
    /// Whether the video and the share sheet are the desktop's own trailer and sheet, not fakes.
    bool desktopClients = false;
    std::string copied;
    std::optional<HeadlessDevice> device;
    std::optional<Trailer> trailer;
    std::optional<ClipboardSheet> sheet;
    std::optional<Shell> shell;
};

/// A store in which the levels from the first to `last` are open.
Json openUpTo(int last);

}  // namespace mg::shell
