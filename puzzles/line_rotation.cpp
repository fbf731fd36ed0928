/*
 * Implements a puzzle in which each button shifts the pictures along one line of tiles by one
 * place, the last coming round to the front. Rotation holds the rules and arms a scene by
 * attaching an Attempt, which animates the presses and checks for the goal. Both the animation and
 * the search in solution() get the next arrangement from rotated(), so they agree on what a press
 * does. Cells, tiles and buttons count from 1.
 */
#include "puzzles/line_rotation.h"

#include <deque>
#include <map>

namespace mg {
namespace {

std::vector<int> rotated(std::vector<int> pictures, const std::vector<int>& line) {
    const int last = pictures[line.back() - 1];
    for (std::size_t i = line.size() - 1; i > 0; --i) pictures[line[i] - 1] = pictures[line[i - 1] - 1];
    pictures[line.front() - 1] = last;
    return pictures;
}

class Attempt : public Behaviour {
public:
    Attempt(PuzzleSite& site, Controls tiles, Controls buttons, const LineRotation& rules)
        : site_(site), tiles_(std::move(tiles)), buttons_(std::move(buttons)), rules_(rules) {
        buttons_.on(Touch::press, [this](int button) { click_fun(button); });
    }

private:
    /// Each tile of the line glides to the next cell and is put back home showing the picture that came to it.
    void click_fun(int button) {
        // Presses during a move are ignored, since the frames and homes read below are right only
        // with every tile at rest.
        if (moving_ > 0) return;
        const std::vector<int>& line = rules_.lines[button - 1];
        const std::vector<int> after = rotated(tiles_.frames(), line);
        std::vector<Point> homes;
        homes.reserve(line.size());
        // All homes are noted before the first glide starts, as each is also the goal of the tile
        // before it.
        for (const int cell : line) homes.push_back(tiles_[cell].position());
        moving_ = static_cast<int>(line.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            Node& tile = tiles_[line[i]];
            // The one that wraps round travels behind the others.
            if (i + 1 < line.size()) tile.raise();
            tile.glideTo(homes[(i + 1) % line.size()], tileMove, [this, &tile, home = homes[i], after] {
                tile.moveTo(home);
                // Tiles come home with their old pictures; the last to land sets all the new ones
                // together.
                if (--moving_ == 0) truefun(after);
            });
        }
    }

    void truefun(const std::vector<int>& after) {
        for (int tile = 1; tile <= tiles_.count(); ++tile) tiles_[tile].showFrame(after[tile - 1]);
        // Reaching the goal before the site is ready solves nothing.
        if (after != rules_.goal || !site_.ready()) return;
        site_.scene().after(rules_.successDelay, [this] { site_.solve(); });
    }

    PuzzleSite& site_;
    Controls tiles_, buttons_;
    // Refers to the rules inside the Rotation, which must therefore outlive the attempt.
    const LineRotation& rules_;
    int moving_ = 0;  ///< tiles still on their way
};

class Rotation : public Mechanism {
public:
    explicit Rotation(LineRotation rules) : rules_(std::move(rules)) {}

    /// Only the buttons take presses.
    std::vector<std::string> controls() const override { return family("bt", rules_.lines.size()); }
    Tapped tapped() const override { return Tapped::rotates; }
    // The buttons only turn the tiles, so what a room's copy shows is the tiles.
    std::vector<int> frames(bool solved) const override { return solved ? rules_.goal : rules_.start; }
    std::vector<std::string> pictures() const override { return family("a", rules_.start.size()); }
    bool outlastsSolving() const override { return true; }
    Codes codes() const override {
        Codes codes{{"start", rules_.start}, {"goal", rules_.goal}};
        // The lines are joined end to end with no lengths between them.
        for (const auto& line : rules_.lines) codes["lines"].insert(codes["lines"].end(), line.begin(), line.end());
        return codes;
    }
    void arm(PuzzleSite& site) const override {
        const Controls tiles(site.scene(), pictures());
        // A solved puzzle opens with its goal already showing, any other with its start.
        const std::vector<int> shown = frames(site.solved());
        for (int tile = 1; tile <= tiles.count(); ++tile) tiles[tile].showFrame(shown[tile - 1]);
        site.scene().attach<Attempt>(site, Controls(site.scene(), family("a", rules_.start.size())),
                                     Controls(site.scene(), family("bt", rules_.lines.size())), rules_);
    }

    /// The fewest presses, found breadth first.
    std::vector<std::string> solution() const override {
        // Maps each arrangement to the one it was first reached from and the button pressed. The
        // start's button 0 is a filler that is not read, because the walk back stops there.
        std::map<std::vector<int>, std::pair<std::vector<int>, int>> cameFrom{{rules_.start, {{}, 0}}};
        std::deque<std::vector<int>> queue{rules_.start};
        while (!queue.empty() && !cameFrom.contains(rules_.goal)) {
            const std::vector<int> here = queue.front();
            queue.pop_front();
            for (int button = 1; button <= std::ssize(rules_.lines); ++button) {
                std::vector<int> next = rotated(here, rules_.lines[button - 1]);
                // emplace() refuses an arrangement already seen, so the first and therefore
                // shortest way to it stays, and it is queued only once.
                if (cameFrom.emplace(next, std::pair{here, button}).second) queue.push_back(std::move(next));
            }
            // Bounds the memory spent on a large puzzle; unless the goal was among the
            // arrangements found, the throw below follows.
            if (cameFrom.size() > 2'000'000) break;
        }
        if (!cameFrom.contains(rules_.goal)) throw std::runtime_error("the lines cannot be turned to their goal");
        std::vector<std::string> presses;
        // Walks back from the goal, putting each press in front of those that follow it. A goal
        // equal to the start gives no presses.
        for (std::vector<int> at = rules_.goal; at != rules_.start;) {
            const auto& [from, button] = cameFrom.at(at);
            presses.insert(presses.begin(), numbered("bt", button));
            at = from;
        }
        return presses;
    }

private:
    LineRotation rules_;
};

}  // namespace

// The order of the lines decides which button turns which. With side 3, button 1 has 1, 4, 7,
// button 4 has 3, 2, 1, button 7 has 9, 6, 3 and button 10 has 7, 8, 9, twelve lines in all.
std::vector<std::vector<int>> gridLines(int side) {
    std::vector<std::vector<int>> lines;
    const auto cell = [side](int row, int column) { return row * side + column + 1; };
    for (int c = 0; c < side; ++c) {  // columns down
        lines.emplace_back();
        for (int r = 0; r < side; ++r) lines.back().push_back(cell(r, c));
    }
    for (int r = 0; r < side; ++r) {  // rows left
        lines.emplace_back();
        for (int c = side - 1; c >= 0; --c) lines.back().push_back(cell(r, c));
    }
    for (int c = side - 1; c >= 0; --c) {  // columns up, from the last
        lines.emplace_back();
        for (int r = side - 1; r >= 0; --r) lines.back().push_back(cell(r, c));
    }
    for (int r = side - 1; r >= 0; --r) {  // rows right, from the last
        lines.emplace_back();
        for (int c = 0; c < side; ++c) lines.back().push_back(cell(r, c));
    }
    return lines;
}

MechanismPtr lineRotation(LineRotation rotation) {
    return std::make_shared<Rotation>(std::move(rotation));
}

}  // namespace mg
