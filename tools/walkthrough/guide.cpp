/*
 * Plays a level's solution through and writes it up as illustrated steps. One game is solved to
 * get the route as text, and a second, untouched one is played along it line by line. For each
 * line the scene, the bar and a photo are taken before the move, and what changed afterwards
 * decides whether it becomes a step, joins the last one, or is only remembered as part of the way
 * to the next. Taps on a puzzle's controls are gathered into a single step. The state that lets
 * steps merge is reset whenever a step is added, so callers set it again after adding.
 */
#include "walkthrough/guide.h"

#include <webp/encode.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "autoplay/reading.h"
#include "autoplay/route.h"
#include "autoplay/solver.h"
#include "platform/sdl/camera.h"
#include "runtime/board.h"

namespace mg::walkthrough {
namespace {

using autoplay::Player;
using Words = std::vector<std::string>;

// Splits at any white space, so a blank line gives an empty list, which follow checks for.
Words wordsOf(const std::string& line) {
    std::istringstream text(line);
    return {std::istream_iterator<std::string>(text), {}};
}

/// How often a route's tap is repeated, from its "xN".
int repeats(const Words& words) {
    // Only for tap lines, as a drag has three words too. A third word of x3 gives 3, and a line
    // without one counts once.
    return words.size() == 3 ? std::stoi(words[2].substr(1)) : 1;
}

std::string ordinal(int n) {
    constexpr std::array words{"first", "second",  "third",  "fourth", "fifth",
                               "sixth", "seventh", "eighth", "ninth",  "tenth"};
    if (n >= 1 && n <= std::ssize(words)) return words.at(n - 1);
    // The tens matter because 11 to 13 take "th": 21 becomes 21st, but 11 and 112 become 11th and
    // 112th.
    const int last = n % 10, tens = n / 10 % 10;
    return std::to_string(n) +
           (tens == 1 || last == 0 || last > 3 ? "th" : std::array{"st", "nd", "rd"}.at(last - 1));
}

std::string listed(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Three parts read "a, b and c", two read "a and b", and an empty list gives an empty
        // text.
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    }
    return text;
}

std::string the(const std::string& label) {
    return label.starts_with("the ") ? label : "the " + label;
}

/// What a player would call the object: its own label, or that of the nearest part round it that has one.
std::string labelOf(const Node* node) {
    // The climb ends before the root, whose own label is not used. A label of "item" is passed
    // over like an empty one, and a null node gives an empty text, which callers replace with a
    // general word.
    for (; node && node->parent(); node = node->parent()) {
        if (!node->art().label.empty() && node->art().label != "item") return node->art().label;
    }
    return "";
}

/// The photo at half its size, as WebP: small enough for a page of a hundred.
void save(const sdl::Photo& photo, const std::filesystem::path& file) {
    sdl::Photo half(photo.width / 2, photo.height / 2);
    half.paste(photo, {0, 0, 1.0F * half.width, 1.0F * half.height});
    std::vector<std::uint8_t> rgb;
    rgb.reserve(half.pixels.size() * 3);
    for (const std::uint32_t pixel : half.pixels) {
        // The encoder wants three bytes a pixel, red first and without alpha, and rows with no
        // padding, hence the stride of width * 3 below.
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeRGB(rgb.data(), half.width, half.height, half.width * 3, 72, &encoded);
    // The encoder allocates the buffer, so WebPFree must release it. It gets its owner before the
    // size is checked, so that both throws below release it too.
    const std::unique_ptr<std::uint8_t, void (*)(void*)> owner(encoded, WebPFree);
    if (size == 0) throw std::runtime_error("cannot encode " + file.string());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded), static_cast<std::streamsize>(size));
    // A file that could not be opened is caught here as well, because writing to a failed stream
    // leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

class Writer {
public:
    // Members are set up in the order of their declaration, and the cover depends on that:
    // shooting it needs the folder, the prefix, the camera and the counter, and the level loaded
    // on the device. It is the first photo, so it is named 1-start.webp.
    Writer(int level, std::filesystem::path folder)
        : solving_(level),
          folder_(std::move(folder)),
          prefix_(folder_.filename().string()),
          level_(autoplay::loadAlone(device_, level)),
          cover_(shoot("-start")),
          player_(device_, level_) {
        guide_ = {.level = level, .cover = cover_};
        // Solving uses a game of its own, so the one being photographed is still at its start.
        route_ = autoplay::solve(solving_.player);
    }

    Guide run() {
        std::istringstream route(route_);
        std::vector<Words> lines;
        for (std::string line; std::getline(route, line);) lines.push_back(wordsOf(line));
        player().settle();
        noteRoom();
        // One call may use up several lines, as with a puzzle, so follow returns where to go on.
        for (std::size_t at = 0; at < lines.size();) at = follow(lines, at);
        // The guide is moved out, so a Writer can run only once.
        return std::move(guide_);
    }

private:
    const Player& player() const { return player_; }
    Board& board() const { return player().board(); }

    std::string sceneLabel(const std::string& scene) const {
        return board().level().pack().scene(scene).label;
    }

    void noteRoom() {
        // Scenes that are not rooms leave room_ alone, so a close-up still counts as part of the
        // room it was opened from.
        if (board().rules().scenes.at(board().sceneName()).roomFlag) room_ = board().sceneName();
    }

    std::string where() const {
        std::vector<std::string> rooms;
        for (const auto& [name, scene] : board().rules().scenes) {
            if (scene.roomFlag) rooms.push_back(name);
        }
        // Sorted by the number after the first three letters, so img10 comes after img9, as it
        // would not by text. With rooms img1, img4 and img10, img4 is Room 2. A room name without
        // a number there makes stoi throw.
        std::ranges::sort(rooms, {}, [](const std::string& name) { return std::stoi(name.substr(3)); });
        const auto room = std::ranges::find(rooms, room_);
        // Before the first room, as in a level that opens on a scene of its own.
        std::string text =
            room == rooms.end() ? "The start" : "Room " + std::to_string(room - rooms.begin() + 1);
        if (board().sceneName() != room_) {
            const std::string label = sceneLabel(board().sceneName());
            text += " · " + (label.empty() ? unnamed[1] : label);
        }
        return text;
    }

    /// The labels of what is in the bar, each as often as it shows.
    std::multiset<std::string> held() const {
        std::multiset<std::string> labels;
        for (const auto& item : player().controls()["inventory"].children()) {
            if (item->shown()) labels.insert(item->art().label);
        }
        return labels;
    }

    std::string keep(const sdl::Photo& photo, const std::string& suffix = "") {
        // The counter alone makes names unique; the suffix only tells what the photo is for. With
        // the folder out/level3, a third photo with "-clue" is written as out/level3/3-clue.webp
        // and returned as level3/3-clue.webp.
        const std::string name = std::to_string(++shots_) + suffix + ".webp";
        save(photo, folder_ / name);
        return prefix_ + '/' + name;
    }
    std::string shoot(const std::string& suffix) { return keep(camera_.shoot(device_.stage()), suffix); }

    const Puzzle* puzzleOf(const std::string& control) const {
        // Only the scene on show is searched, so ask before the move is played. The pointer leads
        // into the level's rules.
        for (const Puzzle& puzzle : board().rules().scenes.at(board().sceneName()).puzzles) {
            if (std::ranges::count(puzzle.mechanism->controls(), control) > 0) return &puzzle;
        }
        return nullptr;
    }

    /// The puzzle that the scene tells the answer of, if it has not been solved yet.
    const Puzzle* clueIn(const std::string& scene) const {
        for (const auto& [name, rules] : board().rules().scenes) {
            for (const Puzzle& puzzle : rules.puzzles) {
                // A puzzle that sets nothing cannot be seen to be solved, so its clues keep
                // counting.
                const bool solved = puzzle.sets && board().isSet(*puzzle.sets);
                if (!solved && std::ranges::count(puzzle.clues, scene) > 0) return &puzzle;
            }
        }
        return nullptr;
    }

    /// Says where the step is only when that has changed, and how to get there from the step before.
    void add(Step step) {
        const std::string here = where();
        if (here != lastWhere_) step.where = lastWhere_ = here;
        // The way is kept after it is used, because a step that later grows has its text built
        // anew and must open with the same words. Ways of "go left" and "look closer at the desk"
        // become "Go left and look closer at the desk. "
        way_.clear();
        if (!ways_.empty()) {
            way_ = listed(ways_) + ". ";
            way_[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(way_[0])));
            ways_.clear();
        }
        step.text = way_ + step.text;
        guide_.steps.push_back(std::move(step));
        // Any new step ends a run of takes or of equal drops. A caller that starts such a run must
        // therefore note it after this call.
        takes_.clear();
        lastText_.clear();
        repeats_ = 1;
    }

    /// A tap that only leads elsewhere, in words.
    std::string way(const std::string& button, const std::string& label, const std::string& scene) const {
        static const std::map<std::string, std::string> arrows{{"rightbtn", "go right"},
                                                               {"leftbtn", "go left"},
                                                               {"upbtn", "go up"},
                                                               {"downbtn", "go down"},
                                                               {"closebtn", "step back"}};
        if (const auto arrow = arrows.find(button); arrow != arrows.end()) return arrow->second;
        if (button.starts_with(board().rules().itemPrefix))
            return "tap " + the(label) + " in the bar to read it";
        // The label of what was tapped comes first, and that of the scene it led to stands in for
        // it.
        const std::string name = label.empty() ? sceneLabel(scene) : label;
        return name.empty() ? "tap " + std::string(unnamed[4]) : "look closer at " + the(name);
    }

    /// Plays the line at `at`, or a puzzle's lines from there, and returns the line after them.
    std::size_t follow(const std::vector<Words>& lines, std::size_t at) {
        const Words& words = lines[at];
        // The test for an empty line must come first, as the others read its words. Other
        // commands, and targets that start with @, are played without being told.
        if (words.empty() || (words[0] != "tap" && words[0] != "drag") || words[1].starts_with('@')) {
            play(words);
            return at + 1;
        }
        // Asked before anything is played, so that the first tap on a lock already belongs to the
        // puzzle's step.
        if (words[0] == "tap" && puzzleOf(words[1])) return solvePuzzle(lines, at);
        const bool drag = words[0] == "drag";
        // All of this must be taken before the move: the photo and the mark show where to tap, and
        // the scene and the bar are compared with what they are afterwards.
        const std::string scene = board().sceneName();
        const auto before = held();
        const sdl::Photo photo = camera_.shoot(device_.stage());
        Node& object = drag ? player().barItem(words[1]) : player().object(words[1]);
        Mark mark{player().aim(object)};
        std::string text;
        if (drag) {
            // The target may not be in the scene's own node. The player then looks it up for the
            // mark, and the text falls back on a general word.
            Node* target = board().sceneNode().find(words[2]);
            mark.to = (target ? *target : player().object(words[2])).bounds().centre();
            const std::string onto = labelOf(target);
            const std::string item = object.art().label;
            text = "Drag " + (item.empty() ? std::string(unnamed[5]) : the(item)) +
                   (onto.empty() ? " to " + std::string(unnamed[0]) : " onto " + onto) + '.';
        }
        const std::string label = labelOf(&object);
        if (!drag) text = "Tap " + (label.empty() ? unnamed[0] : label) + '.';
        play(words);
        // Tested before the change of scene, so that the last tap gets a step even if it also
        // leads elsewhere.
        if (player().escaped()) {
            add({.text = text + " The way out opens, and the level is escaped.",
                 .shots = {{keep(photo), "", {mark}}}});
            return at + 1;
        }
        if (!drag && board().sceneName() != scene) {
            // Leaving comes first: it compares the remembered clue with the old scene, while
            // entering may set it to the new one. The step it may add must also not include the
            // tap that leads away.
            leave(scene, photo);
            enter(words[1], label);
            return at + 1;
        }

        auto taken = held();
        // Takes one of the new labels away for each old one, so what stays was gained by this
        // move. From a key before to a coin and two keys after, a coin and a key remain. Erasing
        // by iterator matters, since erasing by label would remove both keys. An item that was
        // used up is simply not found.
        for (const std::string& item : before) {
            if (auto it = taken.find(item); it != taken.end()) taken.erase(it);
        }
        if (!drag && !taken.empty() && autoplay::isWorldItem(object)) {
            pickUp(taken, mark, photo);
            return at + 1;
        }
        // A drop, or a control such as a returning tool's trigger, may put something in the bar.
        if (!taken.empty()) text += " It gives " + listed(described({taken.begin(), taken.end()})) + '.';
        // The same drop again at once, as with the pieces of one pile, is said once.
        if (text == lastText_ && ways_.empty() && where() == lastWhere_) {
            // The full stop gives way to the count: "Drag the shard onto the frame." becomes "Drag
            // the shard onto the frame, 2 times." The remembered text stays without a count, so a
            // third drop matches too and makes it 3. The first photo serves them all.
            guide_.steps.back().text =
                way_ + text.substr(0, text.size() - 1) + ", " + std::to_string(++repeats_) + " times.";
            return at + 1;
        }
        add({.text = text, .shots = {{keep(photo), "", {mark}}}});
        // Has to follow add, which clears it.
        lastText_ = text;
        return at + 1;
    }

    /// Takes in a row in one scene are one step, with one picture.
    void pickUp(const std::multiset<std::string>& taken, const Mark& mark, const sdl::Photo& photo) {
        // Moved out first, because add clears the list. It is empty if another step came between,
        // and then a new step begins.
        auto takes = std::move(takes_);
        if (takes.empty() || !ways_.empty() || where() != lastWhere_) {
            // Added without text or marks, which are filled in below; adding it first also sets
            // the way that the text opens with.
            add({.shots = {{keep(photo), "", {}}}});
            takes.clear();
        }
        takes.insert(takes.end(), taken.begin(), taken.end());
        Step& step = guide_.steps.back();
        // Later takes are marked on the photo from before the first one, where their items are
        // still to be seen.
        step.shots.front().marks.push_back(mark);
        step.text = way_ + "Pick up " + listed(described(takes)) + '.';
        takes_ = std::move(takes);
    }

    /// Labels with "the", and those that repeat counted.
    static std::vector<std::string> described(const std::vector<std::string>& labels) {
        std::vector<std::string> parts, seen;
        for (const std::string& label : labels) {
            // Each label is told once, where it first appears: coin, key, coin gives "the coin ×2"
            // and "the key".
            if (std::ranges::count(seen, label) > 0) continue;
            seen.push_back(label);
            const auto times = std::ranges::count(labels, label);
            parts.push_back(the(label) + (times > 1 ? " ×" + std::to_string(times) : ""));
        }
        return parts;
    }

    /// A clue is shown as it was last seen, when the finger leaves it.
    void leave(const std::string& scene, const sdl::Photo& photo) {
        if (clue_ != scene) return;
        clue_.clear();
        // Looked up again, as the puzzle may have been solved since the scene was entered; then
        // there is nothing left to remember.
        const Puzzle* puzzle = clueIn(scene);
        if (!puzzle) return;
        const std::string lock = sceneLabel(puzzle->scene);
        // Kept by scene, so that the puzzle's step can show the same picture again and enter does
        // not take up this clue twice.
        clues_[scene] = keep(photo, "-clue");
        add({.text = "Remember what you see here: it tells how to open " +
                     (lock.empty() ? unnamed[2] : the(lock)) + '.',
             .shots = {{clues_[scene], "", {}}}});
    }

    void enter(const std::string& button, const std::string& label) {
        noteRoom();
        const std::string scene = board().sceneName();
        ways_.push_back(way(button, label, scene));
        // Only remembered here. The photo is taken when the scene is left, so it shows whatever
        // was done there in between.
        if (clueIn(scene) && !clues_.contains(scene)) clue_ = scene;
    }

    std::size_t solvePuzzle(const std::vector<Words>& lines, std::size_t at) {
        // The caller has found the puzzle for this line, so the pointer is not null.
        const Puzzle& puzzle = *puzzleOf(lines[at][1]);
        const std::vector<std::string> controls = puzzle.mechanism->controls();
        const bool dials = autoplay::isDialLock(puzzle);
        Step step{.puzzle = puzzle.scene};
        const std::string lock = sceneLabel(puzzle.scene);
        step.text = "Open " + (lock.empty() ? unnamed[3] : the(lock)) + '.';
        for (const std::string& clue : puzzle.clues) {
            // Clues that have not been shown in the guide are left out.
            if (clues_.contains(clue)) step.shots.push_back({clues_[clue], "The clue", {}});
        }
        std::vector<Shot> answer;
        std::set<std::string> inShot;
        std::vector<std::string> counts;
        for (; at < lines.size() && lines[at].size() >= 2 && lines[at][0] == "tap" &&
               std::ranges::count(controls, lines[at][1]) > 0;
             ++at) {
            const std::string& control = lines[at][1];
            // A control that comes back gets a fresh photo, as its new mark would cover the old
            // one. Taps on a, b, a, c give two photos, the first with a and b, the second with a
            // and c, and without dials each is numbered 1 and 2.
            if (answer.empty() || inShot.contains(control)) {
                answer.push_back({shoot("-answer"), "", {}});
                inShot.clear();
            }
            inShot.insert(control);
            const int times = repeats(lines[at]);
            // Counted from one in the order the mechanism lists its controls, so a dial listed
            // second and tapped three times reads "second 3".
            const auto number = std::ranges::find(controls, control) - controls.begin() + 1;
            if (dials) counts.push_back(ordinal(static_cast<int>(number)) + ' ' + std::to_string(times));
            const std::string badge =
                std::to_string(dials ? times : static_cast<int>(answer.back().marks.size()) + 1);
            // The mark is aimed before the tap is played, so that it fits the photo.
            answer.back().marks.push_back({player().aim(player().object(control)), std::nullopt, badge});
            play(lines[at]);
        }
        for (std::size_t part = 0; part < answer.size(); ++part) {
            // Each part of a dial lock's answer repeats the counts for the whole lock, not just
            // for its own photo.
            answer[part].caption = dials ? "The answer: tap each marked dial as often as its number says (" +
                                               listed(counts) + ")"
                                         : "The answer: tap the marked places in the order of their numbers";
            if (answer.size() > 1) {
                answer[part].caption +=
                    ", part " + std::to_string(part + 1) + " of " + std::to_string(answer.size());
            }
        }
        step.shots.insert(step.shots.end(), answer.begin(), answer.end());
        // Lets the game come to rest before the opened lock is photographed.
        player().settle();
        step.shots.push_back({shoot("-open"), "Opened", {}});
        add(std::move(step));
        return at;
    }

    void play(const Words& words) {
        std::string line;
        // Puts the line together again from its words, any count included, for the player to carry
        // out.
        for (const std::string& word : words) line += word + ' ';
        autoplay::playStep(player(), line);
    }

    // The order of these members matters: the cover is shot while they are being set up, and uses
    // the ones declared above it.
    autoplay::LoneGame solving_;
    std::filesystem::path folder_;
    std::string prefix_;
    sdl::Camera camera_;
    int shots_ = 0;
    // The game that is shown, from its start screen on.
    HeadlessDevice device_;
    LevelRoot& level_;
    std::string cover_;
    Player player_;
    std::string route_, room_, lastWhere_;
    std::string way_;                 ///< how the last step was reached
    std::string clue_;                ///< a clue scene that is shown, and not yet in the guide
    std::vector<std::string> takes_;  ///< what the last step picked up, if it was a take
    std::string lastText_;            ///< what the last step said, if it was a drop or a tap
    int repeats_ = 1;                 ///< and how often it was done
    Guide guide_;
    // By clue scene, the picture of it that is already in the guide.
    std::map<std::string, std::string> clues_;
    std::vector<std::string> ways_;  ///< the taps since the last step, that only led elsewhere
};

}  // namespace

Guide writeGuide(int level, const std::filesystem::path& folder) {
    // Whatever the folder held is deleted, so it must be one that is kept for the guide. This has
    // to come before the Writer is made, as its constructor already saves the cover there.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return Writer(level, folder).run();
}

}  // namespace mg::walkthrough
