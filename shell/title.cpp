/*
 * Moves on from the intro to the title when the clip reaches frame 100, and wires the title's
 * buttons; each constructor first tells the stage which art to expect.
 */
#include "shell/title.h"

#include "shell/accounts.h"

namespace mg::shell {

Intro::Intro(Node& node, const Hub& hub) {
    constexpr int lastFrame = 100;
    node.stage().expect({&node.art(), &hub.pack.scene("mainpage")});
    Node& clip = node["clip"];
    clip.onFrame([&hub](int frame) {
        if (frame == lastFrame) hub.navigator.showTitle();
    });
    // Starts only after its frame handler is set.
    clip.playFrom(1);
}

Title::Title(Node& node, const Hub& hub) {
    node.stage().expect({&hub.pack.scene("level")});
    node["play_btnm"].on(Touch::release, [&hub] { hub.navigator.showLevelSelect(); });
    node["more_btn"].on(Touch::tap, [&hub] { hub.browse(accounts::developerPage); });
}

}  // namespace mg::shell
