/*
 * Owns what outlasts the screens and swaps the screens themselves. A screen asks for another
 * through the Navigator in hub_, which is the shell itself; show then discards the old one, builds
 * the new one and makes it the target of screen_, through which purse changes reach it. The intro
 * alone is set up by the constructor.
 */
#include "shell/shell.h"

#include "shell/level_screen.h"
#include "shell/level_select.h"
#include "shell/title.h"

namespace mg::shell {

// Members are built in the order of their declaration: what hub_ refers to comes before it, and
// exitDialog_ after it. They take services_, since the parameter has been moved from.
Shell::Shell(Device& device, const Pack& pack, Services services)
    : services_(std::move(services)),
      root_(device.stage().root().addGroup()),
      screens_(root_.addGroup()),
      purse_(device, services_),
      sounds_(device.audio(), pack),
      offers_(device, services_, purse_, sounds_, root_.add(pack.scene("adblock"))),
      hub_{device, pack, services_, purse_, sounds_, offers_, *this},
      exitDialog_(hub_) {
    Node& intro = screens_.add(pack.scene("intro"));
    screen_ = &intro.attach<Intro>(intro, hub_);
    purse_.onChange([this] { screen_->Updatefun(); });
    watchLifeCycle();
}

Shell::~Shell() {
    // The handlers capture this, so they go first. The root follows while hub_, which the screens
    // use, still exists.
    hub_.device.lifeCycle() = {};
    root_.remove();
}

void Shell::watchLifeCycle() {
    const auto userIdele = [this] {
        sounds_.silence();
        offers_.setAway(true);
    };
    const auto userActive = [this] {
        sounds_.soundcontinueFun();
        offers_.setAway(false);
    };
    hub_.device.lifeCycle() = {.activated = userActive,
                               .deactivated = userIdele,
                               .userIdle = userIdele,
                               .userPresent = userActive,
                               .backKey = [this] { exitDialog_.show(); },
                               .idleThreshold = std::chrono::seconds(40)};
}

template <class Kind, class... Arguments>
Kind& Shell::show(std::string_view label, Arguments&&... arguments) {
    constexpr bool hostsLevel = std::same_as<Kind, LevelScreen>;
    screens_.removeChildren();
    // Comes before the new screen is built, because it stops every sound, including one the screen
    // might start.
    sounds_.changeScreen(hostsLevel);
    exitDialog_.setInLevel(hostsLevel);
    Node& node = screens_.add(hub_.pack.scene(label));
    Kind& screen = node.attach<Kind>(node, hub_, std::forward<Arguments>(arguments)...);
    screen_ = &screen;
    screen.Updatefun();
    return screen;
}

void Shell::showTitle() {
    show<Title>("mainpage");
}

void Shell::showLevelSelect() {
    // Forwards moveX_ itself, which outlasts each level select.
    show<LevelSelect>("level", moveX_);
}

void Shell::showLevel(int lev) {
    show<LevelScreen>("game", lev);
}

void Shell::showEscaped(int lev) {
    show<LevelSelect>("level", moveX_).leveCompleteAction(lev);
}

}  // namespace mg::shell
