// What the puzzle families share: numbered controls, and tiles that change places.
#pragma once

#include "runtime/facts.h"
#include "runtime/mechanism.h"

namespace mg {

using MechanismPtr = std::shared_ptr<const Mechanism>;
/// For each tile, the numbers of the tiles that it is linked to.
using Links = std::vector<std::vector<int>>;

inline constexpr Millis tileMove{500};
inline constexpr Glow whiteGlow{.colour = 0xFFFFFF, .blur = 5, .strength = 4, .quality = 4};

/// `prefix`1 to `prefix``count`.
std::vector<std::string> family(std::string_view prefix, std::size_t count);
/// Each tile of a grid, numbered row by row, linked to those above, beside and below it.
Links gridLinks(int columns, int rows);
/// The tables of a tile puzzle as its drawings get them; every link is a pair of tile numbers, once.
Codes tileCodes(const std::vector<int>& start, const std::vector<int>& goal, const Links& links);

/// The controls of an armed puzzle, counted from 1.
class Controls {
public:
    Controls(Node& scene, const std::vector<std::string>& names);

    Node& operator[](int number) const { return *nodes_.at(number - 1); }
    int count() const { return static_cast<int>(nodes_.size()); }
    std::vector<int> frames() const;
    void on(Touch touch, const std::function<void(int number)>& handler) const;
    void off(Touch touch) const;
    /// Slides `front` to the place of `back` and `back` to that of `front`. At the end each is home again and
    /// shows the other's picture.
    void exchange(int front, int back, Action done) const;

private:
    std::vector<Node*> nodes_;
};

}  // namespace mg
