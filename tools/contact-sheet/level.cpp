// A level is photographed in three runs of its real module on the headless device: at the start, along the
// solver's route (each puzzle just before it is solved, with its clues as last seen), and just before the
// escape.
#include <iostream>
#include <random>
#include <sstream>

#include "autoplay/route.h"
#include "autoplay/solver.h"
#include "runtime/restore.h"
#include "sheets.h"

namespace mg::sheet {
namespace {

using namespace autoplay;

constexpr int closeUpsASheet = 6;
constexpr int itemTile = 196;

/// What the player sees, at half the camera's size: large enough to judge, small enough to keep.
Photo seen(sdl::Camera& camera, Stage& stage) {
    return scaled(camera.shoot(stage), 800, 480);
}

/// "img12" before "img100", and "img9" before both.
std::vector<std::string> inOrder(const Rules& rules) {
    std::vector<std::string> names;
    for (const auto& [name, scene] : rules.scenes) names.push_back(name);
    const auto key = [](const std::string& name) {
        const auto digits = name.find_first_of("0123456789");
        const int number = digits == std::string::npos ? 0 : std::atoi(name.c_str() + digits);
        return std::pair{name.substr(0, digits), number};
    };
    std::ranges::sort(names, [&](const auto& a, const auto& b) { return key(a) < key(b); });
    return names;
}

/// A scene as it would look if it were entered now, built aside from the game so that nothing changes.
struct Preview {
    Preview(Board& board, const std::string& name)
        : scene(stage.root().add(board.level().pack().scene(name))) {
        restore(scene, board.rules().scenes.at(name), board, [](const effect::Offer&) {});
    }

    Stage stage;
    Node& scene;
};

/// Every scene, shown in turn on the board and taken at once, before anything in it can play.
std::map<std::string, Photo> everyScene(const LoneGame& game, sdl::Camera& camera) {
    std::map<std::string, Photo> photos;
    Board& board = game.player.board();
    for (const std::string& name : inOrder(board.rules())) {
        board.showScene(name);
        photos.emplace(name, seen(camera, game.player.device().stage()));
    }
    return photos;
}

/// The states of one control, or of several that look the same in every state.
struct ControlStates {
    std::vector<Photo> states;
    int alike = 1;
};

/// Whether two pictures differ only in light and in what lies round their edges: a sign or a digit that
/// differs fails it, and so does a colour that differs, such as pink beads and orange ones.
bool alike(const Photo& a, const Photo& b) {
    constexpr int light = 40;  // in any one channel; more is another colour
    if (std::abs(a.width - b.width) > 2 || std::abs(a.height - b.height) > 2) return false;
    const int width = std::min(a.width, b.width), height = std::min(a.height, b.height);
    int differing = 0;
    for (int y = height / 6; y < height - height / 6; ++y) {
        for (int x = width / 6; x < width - width / 6; ++x) {
            const std::uint32_t p = a.pixels[static_cast<std::size_t>(y) * a.width + x];
            const std::uint32_t q = b.pixels[static_cast<std::size_t>(y) * b.width + x];
            for (const int shift : {0, 8, 16}) {
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) >
                    light) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing * 100 < width * height;
}

bool alike(const std::vector<Photo>& a, const std::vector<Photo>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!alike(a[i], b[i])) return false;
    }
    return true;
}

/// What a tap does to tiles that trade pictures, in words for the sheet's heading.
const char* howTilesTrade(Tapped tapped) {
    switch (tapped) {
    case Tapped::swaps:
        return "A tile tapped, then one joined to it, trade places";
    case Tapped::slides:
        return "A tile tapped beside the empty one slides into it";
    case Tapped::rotates:
        return "A button moves the pictures along its line one place on";
    case Tapped::turns:
    case Tapped::isPressed:
        break;
    }
    return "";
}

struct PuzzleShots {
    const Puzzle* puzzle = nullptr;  ///< only while its level is loaded
    std::string scene;
    std::vector<std::string> clueNames;
    std::optional<Photo> lock;
    std::vector<std::pair<std::string, Photo>> clues;
    std::vector<ControlStates> controls;  ///< for each kind of control, its look in every frame
    Tapped tapped = Tapped::turns;
    std::size_t tiles = 0;  ///< where pictures trade places
};

/// Each control of the puzzle in each of its frames, cut from a copy of its scene as it stands now. A button
/// is shown at rest and pressed; of tiles whose pictures trade places, the first shows every picture.
std::vector<ControlStates> controlStates(Board& board, const Puzzle& puzzle, sdl::Camera& camera) {
    Preview preview(board, puzzle.scene);
    const Mechanism& mechanism = *puzzle.mechanism;
    std::vector<Node*> controls;
    const auto names =
        trades(mechanism.tapped()) ? std::vector{mechanism.pictures().front()} : mechanism.controls();
    for (const std::string& name : names) {
        Node* node = preview.scene.find(name);
        if (node && std::ranges::count(controls, node) == 0) controls.push_back(node);
    }
    int most = 1;
    std::vector<Rect> boxes;
    for (Node* control : controls) {
        control->setVisible(true);
        most = std::max(most, control->frames());
        Rect box;
        for (int frame = 1; frame <= control->frames(); ++frame) {
            control->showFrame(frame);
            box = box.united(control->bounds());
        }
        control->showFrame(1);
        box = {box.x - 4, box.y - 4, box.w + 8, box.h + 8};
        boxes.push_back(Matrix::scaling(pixelsPerUnit, pixelsPerUnit)(box.intersection(stageRect)));
    }
    // A press plays from the second frame.
    if (mechanism.tapped() == Tapped::isPressed) most = std::min(most, 2);
    std::vector<std::vector<Photo>> states(controls.size());
    for (int frame = 1; frame <= most; ++frame) {
        for (Node* control : controls) control->showFrame(std::min(frame, control->frames()));
        const Photo& shot = camera.shoot(preview.stage);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (frame <= controls[i]->frames()) states[i].push_back(crop(shot, boxes[i]));
        }
    }
    // A few controls are each shown, so that one told from the next only by what is drawn beside it, such as
    // four dials alike under four signs, is not taken for a lock of fewer; many that look alike, once.
    constexpr std::size_t fewShownEach = 6;
    std::vector<ControlStates> kinds;
    for (auto& control : states) {
        const auto same =
            states.size() <= fewShownEach
                ? kinds.end()
                : std::ranges::find_if(kinds, [&](const auto& kind) { return alike(kind.states, control); });
        if (same == kinds.end()) {
            kinds.push_back({std::move(control)});
        } else {
            ++same->alike;
        }
    }
    return kinds;
}

/// Plays the solver's route, and takes each puzzle just before it is solved: its close-up as the player sees
/// it, its clue scenes as they last looked at rest (after something was done there, if anything was), and its
/// controls. Without a way out, `route` stays empty and the level is left where the solver gave up.
std::vector<PuzzleShots> alongTheRoute(const LoneGame& game, sdl::Camera& camera, std::string& route) {
    const Player& player = game.player;
    Board& board = player.board();
    std::vector<PuzzleShots> shots;
    std::set<std::string> clueScenes;
    for (const std::string& name : inOrder(board.rules())) {
        for (const Puzzle& puzzle : board.rules().scenes.at(name).puzzles) {
            shots.push_back({&puzzle, puzzle.scene, puzzle.clues});
            clueScenes.insert(puzzle.clues.begin(), puzzle.clues.end());
        }
    }
    struct ClueShot {
        bool afterWork;
        Photo photo;
    };
    std::map<std::string, ClueShot> lastSeen;

    Onlooker onlooker;
    onlooker.before = [&](const Move& move) {
        const auto taken = std::ranges::find(shots, move.puzzle, &PuzzleShots::puzzle);
        if (!move.puzzle || taken == shots.end() || taken->lock) return;
        taken->lock = seen(camera, game.player.device().stage());
        for (const std::string& clue : move.puzzle->clues) {
            if (const auto last = lastSeen.find(clue); last != lastSeen.end()) {
                taken->clues.emplace_back(clue, last->second.photo);
            } else {
                Preview preview(board, clue);
                taken->clues.emplace_back(clue, seen(camera, preview.stage));
            }
        }
        taken->controls = controlStates(board, *move.puzzle, camera);
        taken->tapped = move.puzzle->mechanism->tapped();
        taken->tiles = move.puzzle->mechanism->pictures().size();
    };
    onlooker.after = [&](const Move& move) {
        if (player.escaped() || !clueScenes.contains(board.sceneName())) return;
        const bool work = move.kind != Move::Kind::go;
        const auto last = lastSeen.find(board.sceneName());
        if (last != lastSeen.end() && last->second.afterWork && !work) return;
        lastSeen.insert_or_assign(board.sceneName(),
                                  ClueShot{work, seen(camera, game.player.device().stage())});
    };
    try {
        route = solve(player, onlooker);
    } catch (const Failure& failure) {
        std::cerr << "The solver found no way out, so \"after\" is where it gave up: " << failure.what()
                  << '\n';
    }
    return shots;
}

/// The route up to its last touch, which is the one that escapes.
std::string allButTheEscape(const std::string& route) {
    std::vector<std::string> lines;
    std::istringstream in(route);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
        return line.starts_with("tap ") || line.starts_with("drag ") || line == "take";
    });
    if (last == lines.rend()) return route;
    std::string kept;
    for (auto line = lines.begin(); line != last.base() - 1; ++line) kept += *line + '\n';
    return kept;
}

/// Each item of the bar alone, as large as a tile, centred on a square of the bar as wide as the largest
/// item.
std::vector<Photo> itemTiles(const LoneGame& game, sdl::Camera& camera) {
    Stage stage;
    Node& board = stage.root().add(game.level.pack().scene("board"));
    for (const Counter& counter : game.level.rules().counters) {
        if (Node* text = board.find(counter.text)) text->setVisible(false);
    }
    std::vector<Node*> items;
    for (const auto& child : board["inventory"].children()) {
        child->setVisible(false);
        items.push_back(child.get());
    }
    float side = 0;
    for (Node* item : items) side = std::max({side, item->bounds().w, item->bounds().h});
    side += 8;
    // Drawn larger, so that the renderer uses what the baked picture has rather than stretching the photo.
    const float zoom = static_cast<float>(itemTile) / pixelsPerUnit / side;
    const Point home = board.position(), middle = stageRect.centre();
    std::vector<Photo> tiles;
    for (Node* item : items) {
        const Point centre = item->bounds().centre();
        board.setScale({zoom, zoom});
        board.moveTo(middle - (centre - home) * zoom);
        item->setVisible(true);
        const float half = side * zoom / 2;
        const Rect box{middle.x - half, middle.y - half, 2 * half, 2 * half};
        tiles.push_back(crop(camera.shoot(stage), Matrix::scaling(pixelsPerUnit, pixelsPerUnit)(box)));
        item->setVisible(false);
        board.setScale({1, 1});
        board.moveTo(home);
    }
    std::mt19937 shuffler(1618);
    std::ranges::shuffle(tiles, shuffler);
    return tiles;
}

std::string sheetFile(const std::string& stem, int k) {
    return stem + "-" + std::to_string(k) + ".png";
}

}  // namespace

std::vector<std::string> drawLevel(int number, const std::filesystem::path& folder, Lettering& lettering) {
    sdl::Camera camera;
    std::vector<std::string> written;
    const auto save = [&](const Sheet& sheet, const std::string& name) {
        if (sheet.empty()) return;
        sheet.save(folder / name, lettering);
        written.push_back(name);
    };

    std::vector<std::string> rooms, closeUps;
    std::map<std::string, Photo> before;
    std::vector<Photo> items;
    {
        const LoneGame game(number);
        game.player.settle();
        for (const std::string& name : inOrder(game.level.rules())) {
            (game.level.rules().scenes.at(name).roomFlag ? rooms : closeUps).push_back(name);
        }
        before = everyScene(game, camera);
        items = itemTiles(game, camera);
    }
    std::string route;
    std::vector<PuzzleShots> puzzles;
    std::map<std::string, Photo> after;
    {
        const LoneGame game(number);
        puzzles = alongTheRoute(game, camera, route);
        for (PuzzleShots& shots : puzzles) shots.puzzle = nullptr;
        if (route.empty()) {
            game.player.device().stage().cancelTouch();
            after = everyScene(game, camera);
        }
    }
    if (!route.empty()) {
        const LoneGame game(number);
        replay(game.player, allButTheEscape(route));
        game.player.settle();
        after = everyScene(game, camera);
    }

    Sheet roomSheet;
    std::vector<std::pair<std::string, const Photo*>> pictures;
    for (const std::string& room : rooms) {
        pictures.emplace_back(room + " at the start", &before.at(room));
        pictures.emplace_back(room + " near the end", &after.at(room));
    }
    roomSheet.grid(pictures, 2);
    save(roomSheet, "rooms.png");

    for (std::size_t first = 0; first < closeUps.size(); first += closeUpsASheet) {
        Sheet sheet;
        pictures.clear();
        for (std::size_t i = first; i < std::min(closeUps.size(), first + closeUpsASheet); ++i) {
            pictures.emplace_back(closeUps[i] + " before", &before.at(closeUps[i]));
            pictures.emplace_back(closeUps[i] + " after", &after.at(closeUps[i]));
        }
        sheet.grid(pictures, 4);
        save(sheet, sheetFile("close-ups", static_cast<int>(first / closeUpsASheet) + 1));
    }

    Sheet itemSheet;
    pictures.clear();
    for (const Photo& tile : items) pictures.emplace_back("", &tile);
    itemSheet.grid(pictures, 8);
    save(itemSheet, "items.png");

    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const PuzzleShots& shots = puzzles[k];
        Sheet sheet;
        pictures.clear();
        pictures.emplace_back(shots.scene + " the lock, unsolved",
                              shots.lock ? &*shots.lock : &before.at(shots.scene));
        for (const auto& [clue, photo] : shots.clues) pictures.emplace_back(clue + " a clue", &photo);
        if (!shots.lock) {
            for (const std::string& clue : shots.clueNames)
                pictures.emplace_back(clue + " a clue", &after.at(clue));
        }
        sheet.grid(pictures, 2);
        if (!shots.controls.empty()) {
            std::size_t most = 1, count = 0;
            for (const auto& kind : shots.controls) {
                most = std::max(most, kind.states.size());
                count += kind.alike;
            }
            const bool merged = count > shots.controls.size();
            const std::string alikeOnce = merged ? ", those that look alike once," : "";
            switch (shots.tapped) {
            case Tapped::turns:
                sheet.heading(shots.scene + ": its " + std::to_string(count) + " controls" + alikeOnce +
                              " each in every state from its first");
                break;
            case Tapped::isPressed:
                sheet.heading(shots.scene + ": its " + std::to_string(count) + " buttons" + alikeOnce +
                              " each at rest and as it is pressed");
                break;
            case Tapped::swaps:
            case Tapped::slides:
            case Tapped::rotates:
                sheet.heading(shots.scene + ": every picture that its " + std::to_string(shots.tiles) +
                              " tiles trade, as the first tile shows it. " + howTilesTrade(shots.tapped));
                break;
            }
            const int cell =
                std::min<int>(150, (1600 - Sheet::gap * static_cast<int>(most + 1)) / static_cast<int>(most));
            for (const auto& kind : shots.controls) {
                std::vector<const Photo*> row;
                int height = 2 * cell;
                for (const Photo& state : kind.states) {
                    row.push_back(&state);
                    height = std::min(height, cell * state.height / std::max(state.width, 1));
                }
                sheet.strip(row, std::max(height, 24));
            }
        }
        save(sheet, sheetFile("puzzle", static_cast<int>(k) + 1));
    }
    return written;
}

}  // namespace mg::sheet
