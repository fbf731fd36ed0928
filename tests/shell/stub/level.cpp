// The least that the shell can host: a level of three buttons, with a sound of its own.
#include "platform/level.h"

namespace mg {
namespace {

struct StubLevel : Level {
    State now = State::start;
    LevelHost* host = nullptr;

    StubLevel(Node& root, const Pack& pack, Device& device) {
        Node& scene = root.add(pack.scene("stub"));
        scene["startbtn"].on(Touch::tap, [this, &pack, &device] {
            now = State::game;
            device.audio().play(pack.sound("bg"));
        });
        scene["puzzle"].on(Touch::tap, [this] { host->coin_fun(); });
        scene["exit"].on(Touch::tap, [this] { now = State::gover; });
    }
    State state() const override { return now; }
    void onAdded(LevelHost& shell) override {
        host = &shell;
        shell.hideLoaderAnim();
    }
};

Level& create(Node& root, const Pack& pack, Device& device) {
    return root.attach<StubLevel>(root, pack, device);
}

}  // namespace
}  // namespace mg

extern "C" const mg::LevelEntry morrowgateLevel{1, mg::create, nullptr};
