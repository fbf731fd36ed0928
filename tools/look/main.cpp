// look N OUT.png [--areas] SCENE...: draws scenes of level N (or "shell") side by side, straight from the
// pack and without the rules, for whoever is drawing them.
//   img8             as it is first seen
//   img8+            with every clip at its last frame and every hidden part shown
//   img8@40          the same, 40% of the way through
//   img8:door1=7,-itm2,+gem   with a clip at a frame, a part hidden, a part shown
//   img1/board       one scene over another
// --areas outlines the tap area of everything that has a name.
#include <iostream>

#include "platform/device.h"
#include "platform/pack.h"
#include "platform/sdl/camera.h"

namespace {

using namespace mg;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t from = 0;
    for (std::size_t to = text.find(separator); to != std::string::npos; to = text.find(separator, from)) {
        parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

void windOn(Node& node, int percent) {
    node.setVisible(true);
    node.showFrame(1 + (node.frames() - 1) * percent / 100);
    for (const auto& child : node.children()) windOn(*child, percent);
}

void addScene(Node& root, const Pack& pack, const std::string& request) {
    const auto mark = request.find_first_of("+@:");
    Node& scene = root.add(pack.scene(request.substr(0, mark)));
    if (mark == std::string::npos) return;
    if (request[mark] != ':') windOn(scene, request[mark] == '+' ? 100 : std::stoi(request.substr(mark + 1)));
    const auto colon = request.find(':');
    if (colon == std::string::npos) return;
    for (const std::string& change : split(request.substr(colon + 1), ',')) {
        if (const auto equals = change.find('='); equals != std::string::npos) {
            scene[change.substr(0, equals)].showFrame(std::stoi(change.substr(equals + 1)));
        } else {
            scene[change.substr(1)].setVisible(change[0] == '+');
        }
    }
}

void outlineAreas(const Node& node, sdl::Photo& photo) {
    for (const auto& child : node.children()) {
        if (!child->shown() || child->art().copy) continue;
        if (!child->name().empty() && node.parent())
            photo.outline(Matrix::scaling(2, 2)(child->tapArea()), 0xFF00FF66);
        outlineAreas(*child, photo);
    }
}

void look(std::vector<std::string> arguments) {
    const bool areas = std::erase(arguments, "--areas") > 0;
    if (arguments.size() < 3) throw std::runtime_error("usage: look N OUT.png [--areas] SCENE...");
    const std::string name = arguments[0] == "shell" ? "shell" : "level" + arguments[0];
    const Pack pack = Pack::read(programFolder() / "modules" / (name + ".pack"));

    const int count = static_cast<int>(arguments.size()) - 2;
    const int columns = count == 1 ? 1 : count <= 6 ? 2 : count <= 12 ? 3 : 4;
    const int width = 1600 / columns, height = width * 3 / 5;
    sdl::Photo sheet(1600, height * ((count + columns - 1) / columns));
    sdl::Camera camera;
    for (int i = 0; i < count; ++i) {
        Stage stage;
        for (const std::string& request : split(arguments[i + 2], '/')) addScene(stage.root(), pack, request);
        sdl::Photo photo = camera.shoot(stage);
        if (areas) outlineAreas(stage.root(), photo);
        const int column = i % columns, row = i / columns;
        sheet.paste(photo, {1.0F * column * width, 1.0F * row * height, width - 2.0F, height - 2.0F});
    }
    sheet.save(arguments[1]);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        look({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
