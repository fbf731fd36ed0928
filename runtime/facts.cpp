/*
 * Gives flags and numbered things their names, and builds item lists and conditions from ranges.
 */
#include "runtime/facts.h"

#include <algorithm>

namespace mg {

std::string Flag::name() const {
    const char* prefix = family == Family::hit ? "hit" : "itmtaken";
    // Number 0 gives the bare prefix: hit(0) is "hit" and hit(3) is "hit3".
    return number == 0 ? prefix : numbered(prefix, number);
}

bool Items::contains(Item item) const {
    return std::ranges::find(*this, item) != end();
}

Items items(int first, int last) {
    Items all;
    for (int n = first; n <= last; ++n) all.push_back({n});
    return all;
}

// Joins the tests of all parts into one flat list, so nested conditions mean "and" throughout.
Condition::Condition(std::initializer_list<Condition> all) {
    for (const Condition& part : all) tests.insert(tests.end(), part.tests.begin(), part.tests.end());
}

Condition hits(int first, int last) {
    Condition all;
    for (int n = first; n <= last; ++n) all.tests.emplace_back(FlagIs{hit(n), true});
    return all;
}

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace mg
