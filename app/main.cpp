// morrowgate starts the game; morrowgate N runs level N by itself, with no shell and no store.
#include <iostream>

#include "platform/module_loader.h"
#include "platform/sdl/desktop.h"
#include "shell/shell.h"

namespace {

void runLevel(mg::sdl::Window& window, int number) {
    mg::Node& root = window.stage().root();
    const auto quitOnEscape = [&](mg::Level& level) {
        // The state is polled on each tick. The captures are references, so level and window must
        // both live as long as this callback can run.
        root.everyTick([&] {
            if (level.state() == mg::Level::State::gover) window.quit();
        });
    };
    mg::loadLevel(root, window, number, quitOnEscape,
                  [](const std::string& reason) { throw mg::LoadError(reason); });
    window.run();
}

void runGame(mg::sdl::Window& window) {
    // The shell takes the pack and the desktop's services, so those come first; as locals they are
    // destroyed after it, and all three outlast run().
    const mg::Pack pack = mg::Pack::read(window.moduleFolder() / "shell.pack");
    mg::sdl::Desktop desktop(window, pack);
    const mg::shell::Shell shell(window, pack, desktop.services("morrowgate"));
    window.run();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        mg::sdl::Window window("Morrowgate");
        if (count > 1) {
            // atoi gives 0 for an argument that does not start with a number, so a plain word asks
            // for level 0.
            runLevel(window, std::atoi(arguments[1]));
        } else {
            runGame(window);
        }
    } catch (const std::exception& error) {
        std::cerr << "morrowgate: " << error.what() << '\n';
        return 1;
    }
}
