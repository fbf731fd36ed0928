// contact-sheet N DIR: pictures of level N (or "shell") from which to judge it, drawn with the game's own
// renderer on the headless device and the real module and pack (see the "Contact sheets" section of art.md).
//   rooms.png          each room at the start and just before the escape
//   close-ups-K.png    each close-up before and after, six to a sheet
//   items.png          each item as the bar shows it, shuffled, without its name
//   puzzle-K.png       each lock unsolved, its clues as last seen before solving, and every state of its
//   controls shell-K.png        for "shell": every scene of its pack, and frames of its long clips
// Captions name scenes only, never items, targets or answers.
#include <chrono>
#include <iostream>

#include "platform/device.h"
#include "sheets.h"

int main(int count, char** arguments) {
    using namespace mg;
    try {
        if (count != 3) throw std::runtime_error("usage: contact-sheet (N | shell) DIR");
        const std::string what = arguments[1];
        const std::filesystem::path folder = arguments[2];
        std::filesystem::create_directories(folder);
        const auto start = std::chrono::steady_clock::now();
        sheet::Lettering lettering(programFolder() / "modules" / "shell.pack");
        const std::vector<std::string> written = what == "shell"
                                                     ? sheet::drawShell(folder, lettering)
                                                     : sheet::drawLevel(std::stoi(what), folder, lettering);
        const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const std::string& name : written) std::cout << (folder / name).string() << '\n';
        std::cout << written.size() << " sheets in " << std::lround(took * 10) / 10.0 << " s\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
