// walkthrough N FOLDER: writes FOLDER/levelN.html, the way out of level N that the solver finds, told in
// pictures from the game's own renderer, with the pictures in FOLDER/levelN/.
#include <fstream>
#include <iostream>

#include "walkthrough/guide.h"

int main(int count, char** arguments) {
    try {
        if (count != 3) throw std::runtime_error("usage: walkthrough N FOLDER");
        const int level = std::stoi(arguments[1]);
        const std::filesystem::path folder = arguments[2], name = "level" + std::to_string(level);
        const std::string html = mg::walkthrough::page(mg::walkthrough::writeGuide(level, folder / name));
        const std::filesystem::path file = folder / (name.string() + ".html");
        std::ofstream(file) << html;
        if (!std::ifstream(file)) throw std::runtime_error("cannot write " + file.string());
    } catch (const std::exception& error) {
        std::cerr << "walkthrough: " << error.what() << '\n';
        return 1;
    }
}
