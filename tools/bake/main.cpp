// bake OUT.pack CACHE INPUT...: bakes drawings and sounds into one pack. An input is told by its ending:
//   NAME.svg    a drawing; they are read in the order given
//   NAME.ogg    a baked sound
//   NAME.so     the level's library, which gives the drawings the answers of its puzzles
//   NAME.png    a picture that the drawings may show, as {NAME}
//   NAME=FILE   saves the scene NAME, or the scene named by the variable NAME, as a PNG
#include <glib.h>

#include <fstream>
#include <iostream>

#include "bake/assembly.h"
#include "platform/module_loader.h"

namespace mg::bake {
namespace {

void defineCodes(const std::filesystem::path& library, Scope& variables) {
    for (const auto& [name, values] : LevelLibrary(library).entry().codes()) {
        std::string text;
        for (const int value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
        variables.define(name, text);
    }
}

std::string dataUrl(const std::string& png) {
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + text.get();
}

void run(const std::filesystem::path& out, const Oven& oven,
         const std::vector<std::filesystem::path>& inputs) {
    Expander expander;
    decltype(Pack::sounds) sounds;
    std::uint64_t module = 0;
    std::map<std::string, std::string> photos;
    for (const std::filesystem::path& input : inputs) {
        if (const auto equals = input.string().find('='); equals < input.string().find('/')) {
            photos[input.string().substr(0, equals)] = input.string().substr(equals + 1);
        } else if (input.extension() == ".svg") {
            expander.read(input);
        } else if (input.extension() == ".ogg") {
            sounds[input.stem()] = Blob::of(readFile(input));
        } else if (input.extension() == ".png") {
            expander.variables().define(input.stem(), dataUrl(readFile(input)));
        } else {
            module = Blob::of(readFile(input)).id;
            defineCodes(input, expander.variables());
        }
    }

    const pugi::xml_document scenes = expander.scenes();
    Pack pack = assemble(layOut(scenes, expander.definitions()), oven);
    pack.sounds = std::move(sounds);
    pack.module = module;
    for (const auto& [name, file] : photos) {
        const std::string* scene = expander.variables().find(name);
        photograph(pack.scene(scene ? *scene : name), 1.25F).savePng(file);
    }
    // The game maps a pack rather than reading it, so a new one replaces the old whole, by renaming.
    const std::filesystem::path draft = out.string() + ".draft";
    if (!(std::ofstream(draft, std::ios::binary) << pack.bytes() << std::flush)) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    std::filesystem::rename(draft, out);
}

}  // namespace
}  // namespace mg::bake

int main(int count, char** arguments) {
    if (count < 4) {
        std::cerr << "usage: bake OUT.pack CACHE INPUT...\n";
        return 2;
    }
    try {
        mg::bake::run(arguments[1], mg::bake::Oven(arguments[2]), {arguments + 3, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << "bake " << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
