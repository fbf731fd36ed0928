/*
 * Turns lines of text into touches on a running level and checks of its state. Each line loses its
 * comment, is split into words and is sent by its first word to a handler, and the game then runs
 * to rest unless the line ended in an ampersand. A check describes the state in the same words as
 * the line and compares the two texts. A replay stops at the first line that throws, adding its
 * number and text.
 */
#include "autoplay/route.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "platform/sdl/camera.h"

namespace mg::autoplay {
namespace {

using Words = std::vector<std::string>;

int numberIn(std::string_view text) {
    int number = 0;
    // The number must fill the whole text, so an empty text, 12a or a value too large for int
    // throws.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) {
        throw Failure("expected a number, found '" + std::string(text) + "'");
    }
    return number;
}

// No leading @ means that the word is a name, and the caller looks it up; a word with @ that
// cannot be read throws instead of passing for a name.
std::optional<Point> pointIn(const std::string& word) {
    if (!word.starts_with('@')) return std::nullopt;
    std::istringstream text(word.substr(1));
    Point at;
    char comma = 0;
    if (!(text >> at.x >> comma >> at.y) || comma != ',') throw Failure("expected @X,Y, found " + word);
    return at;
}

Flag flagNamed(const std::string& name) {
    for (const Flag first : {hit(), itmtaken()}) {
        if (!name.starts_with(first.name())) continue;
        // If the first flag is named hit, hit6 gives number 6 and a bare hit gives 0.
        return {first.family, name == first.name() ? 0 : numberIn(name.substr(first.name().size()))};
    }
    throw Failure("expected the name of a flag, found " + name);
}

void tap(const Player& player, const Words& words, bool hurried) {
    if (words.size() == 3 && !words[2].starts_with('x')) throw Failure("expected xN, found " + words[2]);
    for (int left = words.size() == 3 ? numberIn(words[2].substr(1)) : 1; left > 0; --left) {
        // Looks the object up and aims afresh for each tap, since an earlier tap may have moved or
        // replaced it.
        const auto at = pointIn(words[1]);
        player.device().tap(at ? *at : player.aim(player.object(words[1])));
        if (!hurried) player.settle();
    }
}

void drag(const Player& player, const std::string& item, const std::string& target) {
    auto to = pointIn(target);
    if (!to) {
        // The current scene is searched first, so its object wins over whatever player.object
        // would find.
        Node* inScene = player.board().sceneNode().find(target);
        const Rect box = (inScene ? *inScene : player.object(target)).bounds();
        if (box.empty()) throw Failure("expected a box for " + target + ", found nothing drawn and no area");
        to = box.centre();
    }
    // A start given as a point drags from there directly, without looking for an item in the bar.
    if (const auto from = pointIn(item)) return player.device().drag(*from, *to);
    player.drag(player.barItem(item), *to);
}

void take(const Player& player) {
    // Taking one item may uncover or remove another, so look again each time.
    for (auto items = player.takeable(); !items.empty(); items = player.takeable())
        player.tap(*items.front());
}

/// What the game has to say on the matter, in the words of an `expect`.
std::string observe(const Player& player, const Words& words) {
    const std::string& matter = words[1];
    if (matter == "escaped" && words.size() == 2) {
        return player.escaped() ? matter : "the game going on in " + player.board().sceneName();
    }
    Board& board = player.board();
    if (matter == "scene" && words.size() == 3) return "scene " + board.sceneName();
    if ((matter == "held" || matter == "gone") && words.size() == 3) {
        const std::string& prefix = board.rules().itemPrefix;
        if (!words[2].starts_with(prefix)) throw Failure("expected " + prefix + "N, found " + words[2]);
        const Item item{numberIn(words[2].substr(prefix.size()))};
        return (board.inventory().holds(item) ? "held " : "gone ") + words[2];
    }
    if (matter == "flag" && words.size() == 4) {
        return "flag " + words[2] + (board.isSet(flagNamed(words[2])) ? " 1" : " 0");
    }
    if (matter == "counter" && words.size() == 4) {
        // An unknown counter is answered with words that cannot equal the line's, so the check
        // fails whatever number was given.
        if (std::ranges::count(board.rules().counters, words[2], &Counter::name) == 0)
            return "no such counter";
        return "counter " + words[2] + ' ' + std::to_string(board.inventory().count(words[2]));
    }
    throw Failure("expected scene, flag, held, gone, counter or escaped with its values, found " + matter);
}

void expect(const Player& player, const Words& words) {
    std::string wanted = words[1];
    for (std::size_t i = 2; i < words.size(); ++i) wanted += ' ' + words[i];
    const std::string found = observe(player, words);
    if (found != wanted) throw Failure("expected " + wanted + ", found " + found);
}

/// The line without its comment and trailing blanks.
std::string stepIn(const std::string& line) {
    std::string step = line.substr(0, line.find('#'));
    // On a blank line find_last_not_of gives npos, and npos + 1 is 0, so the whole step is erased.
    step.erase(step.find_last_not_of(" \t\r") + 1);
    return step;
}

}  // namespace

bool leavesRunning(const std::string& line) {
    return stepIn(line).ends_with('&');
}

void playStep(const Player& player, const std::string& line) {
    const std::string step = stepIn(line);
    const bool hurried = step.ends_with('&');
    std::istringstream text(step.substr(0, step.size() - hurried));
    const Words words{std::istream_iterator<std::string>(text), {}};
    // Blank lines return before the final settle and so leave a hurried game running.
    if (words.empty()) return;

    const std::string& verb = words[0];
    if (verb == "tap" && (words.size() == 2 || words.size() == 3)) {
        tap(player, words, hurried);
    } else if (verb == "drag" && words.size() == 3) {
        drag(player, words[1], words[2]);
    } else if (verb == "take" && words.size() == 1) {
        take(player);
    } else if (verb == "wait" && words.size() == 2) {
        player.wait(numberIn(words[1]));
    } else if (verb == "shot" && words.size() == 2) {
        sdl::Camera().shoot(player.device().stage()).save(words[1]);
    } else if (verb == "expect" && words.size() >= 2) {
        expect(player, words);
    } else {
        throw Failure("expected tap, drag, take, wait, shot or expect with its values, found " + verb);
    }
    // Follows wait too: wait 5 runs five ticks and then on to rest, and only wait 5 & stops after
    // the five.
    if (!hurried) player.settle();
}

void replay(const Player& player, std::istream& route) {
    player.settle();
    std::string line;
    for (int number = 1; std::getline(route, line); ++number) {
        try {
            playStep(player, line);
        } catch (const std::exception& error) {
            throw Failure("line " + std::to_string(number) + " (" + line + "): " + error.what());
        }
    }
}

void replay(const Player& player, const std::string& route) {
    std::istringstream text(route);
    replay(player, text);
}

}  // namespace mg::autoplay
