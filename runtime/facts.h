// The words in which a level speaks of its state: flags, items, frames, and conditions on them.
#pragma once

#include <compare>
#include <string>
#include <variant>
#include <vector>

namespace mg {

/// Starts at 0. Only the flags of the room views are ever cleared again.
struct Flag {
    enum class Family { hit, itmtaken } family;
    int number;  ///< 0 for the one that has no number

    // clang-tidy 14 takes the 0 in a defaulted <=> for a null pointer; there is none.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const Flag&) const = default;
    std::string name() const;
};
constexpr Flag hit(int number = 0) {
    return {Flag::Family::hit, number};
}
constexpr Flag itmtaken(int number = 0) {
    return {Flag::Family::itmtaken, number};
}

/// An item, in the world or in the bar.
struct Item {
    int number;
    // NOLINTNEXTLINE(modernize-use-nullptr): as for Flag
    auto operator<=>(const Item&) const = default;
};
constexpr Item side(int number) {
    return {number};
}
constexpr Item obj(int number) {
    return {number};
}

struct Items : std::vector<Item> {
    using vector::vector;
    Items(Item one) : vector{one} {}
    bool contains(Item item) const;
};
Items items(int first, int last);

struct Frame {
    int number;
    // NOLINTNEXTLINE(modernize-use-nullptr): as for Flag
    auto operator<=>(const Frame&) const = default;
};
constexpr Frame frame(int number) {
    return {number};
}

struct FlagIs {
    Flag flag;
    bool set;
};
struct CounterIs {
    std::string counter;
    int value;
};
constexpr FlagIs operator!(Flag flag) {
    return {flag, false};
}

/// Holds when all its tests do: `{plankSplit, !doorOpen, hits(16, 19)}`.
struct Condition {
    std::vector<std::variant<FlagIs, CounterIs>> tests;

    Condition() = default;
    Condition(Flag flag) : tests{FlagIs{flag, true}} {}
    Condition(FlagIs test) : tests{test} {}
    Condition(CounterIs test) : tests{std::move(test)} {}
    Condition(std::initializer_list<Condition> all);
    bool empty() const { return tests.empty(); }
};
Condition hits(int first, int last);

/// A member of a numbered family: `numbered("img", 7)` is "img7".
std::string numbered(std::string_view prefix, int number);

}  // namespace mg
