/*
 * Builds the names, links and tables that numbered tiles need, and drives a group of scene nodes
 * by number. Numbers count from 1 throughout, while the vectors behind them count from 0. Controls
 * keeps plain pointers to the scene's nodes, so it must not be used after they are gone.
 */
#include "puzzles/controls.h"

#include <set>

namespace mg {

std::vector<std::string> family(std::string_view prefix, std::size_t count) {
    std::vector<std::string> names(count);
    for (int n = 1; std::string & name : names) name = numbered(prefix, n++);
    return names;
}

Links gridLinks(int columns, int rows) {
    Links links(columns * rows);
    // In a grid of 3 by 3, tile 5 gets 2, 4, 6 and 8, and tile 3 at the right edge gets 2 and 6.
    for (int tile = 1; auto& linked : links) {
        if (tile > columns) linked.push_back(tile - columns);
        if ((tile - 1) % columns > 0) linked.push_back(tile - 1);
        if (tile % columns > 0) linked.push_back(tile + 1);
        if (tile <= columns * (rows - 1)) linked.push_back(tile + columns);
        ++tile;
    }
    return links;
}

Codes tileCodes(const std::vector<int>& start, const std::vector<int>& goal, const Links& links) {
    std::set<std::pair<int, int>> pairs;
    for (int tile = 1; const auto& linked : links) {
        // The link between 1 and 2 turns up from both ends; minmax makes both (1, 2) and the set
        // keeps one.
        for (const int other : linked) pairs.insert(std::minmax(tile, other));
        ++tile;
    }
    Codes codes{{"start", start}, {"goal", goal}};
    for (const auto& [low, high] : pairs) codes["links"].insert(codes["links"].end(), {low, high});
    return codes;
}

Controls::Controls(Node& scene, const std::vector<std::string>& names) {
    for (const std::string& name : names) nodes_.push_back(&scene[name]);
}

std::vector<int> Controls::frames() const {
    std::vector<int> shown(nodes_.size());
    std::ranges::transform(nodes_, shown.begin(), &Node::frame);
    return shown;
}

void Controls::on(Touch touch, const std::function<void(int)>& handler) const {
    for (int number = 1; number <= count(); ++number) (*this)[number].on(touch, [=] { handler(number); });
}

void Controls::off(Touch touch) const {
    for (Node* node : nodes_) node->off(touch);
}

void Controls::exchange(int front, int back, Action done) const {
    Node &a = (*this)[front], &b = (*this)[back];
    const Point homeA = a.position(), homeB = b.position();
    a.raise();
    b.glideTo(homeA, tileMove);
    // Hangs on the glide of `a` alone, as both take the same time. The picture of `a` is saved
    // before being overwritten: frames 3 and 7 end as 7 and 3.
    a.glideTo(homeB, tileMove, [=, &a, &b, done = std::move(done)] {
        const int pictureA = a.frame();
        a.moveTo(homeA);
        b.moveTo(homeB);
        a.showFrame(b.frame());
        b.showFrame(pictureA);
        done();
    });
}

}  // namespace mg
