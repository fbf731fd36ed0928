/*
 * Plays a person's touches by looking up shown nodes by name and asking the stage for a point
 * where a touch would reach them. The walks between screens wait, ticking the device, until what
 * they need can be reached, and then tap it. A tap that reaches nothing, or a wait that runs out,
 * throws with a list of what could be touched instead. openLevel builds on findLevel, and
 * leaveLevel brings the device back to where findLevel can start again.
 */
#include "bench/finger.h"

#include <stdexcept>

namespace mg::bench {
namespace {

// A node that is not shown takes its whole subtree out of the search. Later matches overwrite
// earlier ones, so the last in depth-first order wins, and a child wins over a parent of the same
// name.
void findShown(Node& node, std::string_view name, Node*& found) {
    if (!node.shown()) return;
    if (node.name() == name) found = &node;
    for (const auto& child : node.children()) findShown(*child, name, found);
}

}  // namespace

std::string Finger::reachable() const {
    std::string names;
    const std::function<void(Node&)> gather = [&](Node& node) {
        if (!node.shown()) return;
        if (node.armed() && !node.name().empty() && device_.stage().reach(node)) names += ' ' + node.name();
        for (const auto& child : node.children()) gather(*child);
    };
    gather(device_.stage().root());
    return names;
}

Node* Finger::shown(std::string_view name) const {
    Node* found = nullptr;
    findShown(device_.stage().root(), name, found);
    return found;
}

bool Finger::reaches(std::string_view name) const {
    const Node* node = shown(name);
    return node && device_.stage().reach(*node);
}

void Finger::tap(std::string_view name) {
    const Node* node = shown(name);
    const auto at = node ? device_.stage().reach(*node) : std::nullopt;
    if (!at)
        throw std::runtime_error("no finger reaches " + std::string(name) + "; it reaches" + reachable());
    device_.press(*at);
    device_.release(*at);
    device_.advance(Millis{0});
}

void Finger::waitFor(const std::function<bool()>& done, int limit) {
    // The test runs before the first tick and once more after the last: a limit of 2000 allows
    // 2000 ticks and 2001 tests.
    for (int ticks = 0; !done(); ++ticks) {
        if (ticks == limit) throw std::runtime_error("the game did not come where it was led; it reaches" + reachable());
        tick_();
    }
}

void Finger::rest() {
    waitFor([this] { return !device_.stage().busy(); });
}

std::string Finger::findLevel(int number) {
    std::string button = "S" + std::to_string(number);
    // On the strip's last page there is no way on, only back.
    waitFor([this] { return reaches("play_btnm") || reaches("nextlevel") || reaches("prevlevel"); });
    if (reaches("play_btnm")) tap("play_btnm");
    rest();
    // The strip stays where the last level was left, which may lie beyond this one: at its end, turn back.
    bool onwards = true;
    // Here the test itself turns the page, so the limit of 50 bounds pages and not moments; each
    // rest() inside has its own limit. Once `onwards` is false it stays so, and the search cannot
    // swing to and fro.
    waitFor(
        [&] {
            if (reaches(button)) return true;
            if (onwards && !reaches("nextlevel")) onwards = false;
            tap(onwards ? "nextlevel" : "prevlevel");
            rest();
            return false;
        },
        50);
    return button;
}

void Finger::openLevel(int number) {
    tap(findLevel(number));
    waitFor([this] { return reaches("startbtn"); });
}

void Finger::leaveLevel() {
    rest();
    tap("Menu_bt");
    waitFor([this] { return reaches("levelSelect"); });
    tap("levelSelect");
    rest();
}

}  // namespace mg::bench
