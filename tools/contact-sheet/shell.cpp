// The shell's screens come straight from its pack, without the shell's code: what the code adds at run time
// (the level strip's pictures, numbers, offers) is not there.
#include "platform/device.h"
#include "sheets.h"

namespace mg::sheet {
namespace {

constexpr int framesOfAClip = 6, picturesASheet = 12;
/// A clip shorter than this is a button's states, not something to watch.
constexpr int longClip = 10;

/// The longest clip that plays once; one that loops looks much the same in any frame.
int longest(const Node& node) {
    int most = node.art().loops ? 1 : node.frames();
    for (const auto& child : node.children()) most = std::max(most, longest(*child));
    return most;
}

/// Every clip at the same share of the way through, as look's img@40 does, but leaving hidden parts hidden.
void windTo(Node& node, float share) {
    node.showFrame(1 + static_cast<int>(std::lround((node.frames() - 1) * share)));
    for (const auto& child : node.children()) windTo(*child, share);
}

}  // namespace

std::vector<std::string> drawShell(const std::filesystem::path& folder, Lettering& lettering) {
    const Pack pack = Pack::read(programFolder() / "modules" / "shell.pack");
    sdl::Camera camera;
    std::vector<std::pair<std::string, Photo>> photos;
    for (const auto& [name, art] : pack.scenes) {
        if (name == "alphabet") continue;
        Stage stage;
        Node& scene = stage.root().add(art);
        const int frames = longest(scene);
        const int count = frames >= longClip ? framesOfAClip : 1;
        for (int i = 0; i < count; ++i) {
            const float share = count == 1 ? 0 : static_cast<float>(i) / (count - 1);
            if (count > 1) windTo(scene, share);
            const std::string caption =
                count == 1 ? name : name + " frame " + std::to_string(1 + std::lround((frames - 1) * share));
            photos.emplace_back(caption, scaled(camera.shoot(stage), 800, 480));
        }
    }
    std::vector<std::string> written;
    for (std::size_t first = 0; first < photos.size(); first += picturesASheet) {
        Sheet sheet;
        std::vector<std::pair<std::string, const Photo*>> pictures;
        for (std::size_t i = first; i < std::min(photos.size(), first + picturesASheet); ++i) {
            pictures.emplace_back(photos[i].first, &photos[i].second);
        }
        sheet.grid(pictures, 3);
        const std::string name = "shell-" + std::to_string(first / picturesASheet + 1) + ".png";
        sheet.save(folder / name, lettering);
        written.push_back(name);
    }
    return written;
}

}  // namespace mg::sheet
