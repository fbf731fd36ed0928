/*
 * Works out the expressions in a text and the variables they name. interpolate cuts out one pair
 * of braces at a time and gives its inside to evaluate, which splits off colours, lets term
 * replace names, list items and calls by their values, and leaves the remaining sum to muParser.
 * Values are text throughout, so one variable can hold a number, a colour or a list. The dice are
 * drawn in the order of evaluation, so changing that order changes later rolls.
 */
#include "bake/expression.h"

#include <numbers>

namespace mg::bake {
namespace {

constexpr double degree = std::numbers::pi / 180;

/// Splits where the separator stands outside all brackets, and stops at a bracket that closes too many.
std::vector<std::string_view> splitOutside(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0, i = 0;
    for (int depth = 0; i < text.size(); ++i) {
        depth += (text[i] == '(' || text[i] == '[') - (text[i] == ')' || text[i] == ']');
        if (depth < 0) break;
        if (depth == 0 && text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start, i - start));
    return parts;
}

std::string_view takeWord(std::string_view& rest) {
    const auto end =
        std::ranges::find_if(rest, [](char c) { return !std::isalnum(c) && c != '_' && c != '.'; });
    const std::string_view word(rest.begin(), end);
    rest.remove_prefix(word.size());
    return word;
}

/// Counted from 1, and round again past the end.
std::string itemOf(const std::string& items, float index) {
    const auto all = list(items);
    const auto count = static_cast<long>(all.size());
    if (count == 0) throw std::runtime_error("the list is empty");
    // With three items, index 4 gives (4 - 1) % 3 = 0, the first. Index 0 gives -1, and adding the
    // count before the second % makes that 2, the last.
    return all[((static_cast<long>(std::floor(index)) - 1) % count + count) % count];
}

}  // namespace

const std::string* Scope::find(const std::string& name) const {
    if (const auto found = values_.find(name); found != values_.end()) return &found->second;
    return outer_ ? outer_->find(name) : nullptr;
}

const std::string& Scope::operator[](const std::string& name) const {
    if (const std::string* value = find(name)) return *value;
    throw std::runtime_error("no variable is named " + name);
}

Calculator::Calculator() {
    // These replace muParser's own sin, cos and tan, which take radians; angles here are in
    // degrees. The + turns a lambda into the function pointer that DefineFun takes.
    parser_.DefineFun(
        "sin", +[](double angle) { return std::sin(angle * degree); });
    parser_.DefineFun(
        "cos", +[](double angle) { return std::cos(angle * degree); });
    parser_.DefineFun(
        "tan", +[](double angle) { return std::tan(angle * degree); });
    parser_.DefineFun(
        "atan2", +[](double y, double x) { return std::atan2(y, x) / degree; });
    parser_.DefineFun(
        "floor", +[](double x) { return std::floor(x); });
    // The result has the sign of the divisor: mod(-1, 4) is -1 - 4 * -1 = 3.
    parser_.DefineFun(
        "mod", +[](double x, double by) { return x - by * std::floor(x / by); });
}

std::string Calculator::interpolate(std::string text, const Scope& scope, Dice& dice) {
    // The first closing brace and the nearest opening one before it enclose no others. With n at
    // 2, "{a{n}}" becomes "{a2}" and then the value of a2. A result that holds braces is worked
    // out in turn.
    for (auto close = text.find('}'); close != std::string::npos; close = text.find('}')) {
        const auto open = text.rfind('{', close);
        if (open == std::string::npos) throw std::runtime_error("a } has no { in \"" + text + '"');
        std::string expression = text.substr(open + 1, close - open - 1);
        std::erase_if(expression, [](char c) { return std::isspace(c); });
        text.replace(open, close - open + 1, evaluate(expression, scope, dice));
    }
    return text;
}

std::string Calculator::evaluate(std::string_view expression, const Scope& scope, Dice& dice) {
    // Must come before the test for #, as a colour to be shaded may itself start with one.
    if (const auto parts = splitOutside(expression, '~'); parts.size() > 1) return colour(parts, scope, dice);
    if (expression.starts_with('#')) return std::string(expression);
    std::string sum;
    for (std::string_view rest = expression; !rest.empty();) {
        if (std::isalpha(rest[0])) {
            std::string value = term(rest, scope, dice);
            // A lone term is returned untouched, so lists and colours never reach the parser.
            // Within a sum the brackets keep a value whole: 5-x with x at -3 becomes 5-(-3).
            if (sum.empty() && rest.empty()) return value;
            sum += '(' + value + ')';
        } else if (std::isdigit(rest[0])) {
            sum += takeWord(rest);
        } else {
            sum += rest[0];
            rest.remove_prefix(1);
        }
    }
    return arithmetic(sum);
}

std::string Calculator::colour(const std::vector<std::string_view>& parts, const Scope& scope, Dice& dice) {
    const std::string base = evaluate(parts.front(), scope, dice);
    const float amount = number(evaluate(parts.back(), scope, dice));
    return parts.size() == 2 ? shade(base, amount) : mix(base, evaluate(parts[1], scope, dice), amount);
}

std::string Calculator::term(std::string_view& rest, const Scope& scope, Dice& dice) {
    const std::string name(takeWord(rest));
    if (!rest.starts_with('[') && !rest.starts_with('(')) return scope[name];

    const bool indexed = rest.starts_with('[');
    std::vector<std::string> arguments;
    for (const std::string_view argument : splitOutside(rest.substr(1), ',')) {
        arguments.push_back(evaluate(argument, scope, dice));
        // Takes off the argument and the bracket or comma before it. From "(a,b)+1" this leaves
        // ")+1", so an empty rest afterwards means that the closing bracket is missing.
        rest.remove_prefix(argument.size() + 1);
    }
    if (rest.empty()) throw std::runtime_error("a bracket after " + name + " is not closed");
    rest.remove_prefix(1);

    const std::string &first = arguments.front(), &last = arguments.back();
    if (indexed) return itemOf(scope[name], number(first));
    if (name == "len") return std::to_string(list(first).size());
    // For three items the roll runs from 1 to just under 4, and itemOf rounds it down to 1, 2 or
    // 3.
    if (name == "pick") return itemOf(first, dice.between(1, 1 + static_cast<float>(list(first).size())));
    if (name == "rnd") return format(dice.between(number(first), number(last)));
    if (name == "place") {
        const auto items = list(first);
        const auto found = std::ranges::find(items, last);
        return std::to_string(found == items.end() ? 0 : found - items.begin() + 1);
    }
    std::string call = name;
    for (const std::string& argument : arguments) call += (&argument == &first ? '(' : ',') + argument;
    return arithmetic(call + ')');
}

std::string Calculator::arithmetic(const std::string& sum) {
    try {
        parser_.SetExpr(sum);
        return format(parser_.Eval());
    } catch (const mu::ParserError& error) {
        // Turned into the type that Expander::expand catches to add the place in the drawing.
        throw std::runtime_error("cannot work out " + sum + ": " + error.GetMsg());
    }
}

}  // namespace mg::bake
