// Variables, and the "{...}" expressions that use them.
#pragma once

#include <muParser.h>

#include <map>
#include <random>

#include "bake/text.h"

namespace mg::bake {

class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}
    void define(const std::string& name, std::string value) { values_[name] = std::move(value); }
    const std::string* find(const std::string& name) const;
    const std::string& operator[](const std::string& name) const;

private:
    const Scope* outer_;
    std::map<std::string, std::string> values_;
};

/// The same numbers on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::string_view seed) : engine_(std::stoul(digest(seed).substr(0, 8), nullptr, 16)) {}
    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(engine_() % 65536) / 65536;
    }
    float spread(float reach) { return between(-reach, reach); }

private:
    std::minstd_rand engine_;
};

class Calculator {
public:
    Calculator();
    /// Replaces every "{expression}" in the text, innermost first.
    std::string interpolate(std::string text, const Scope& scope, Dice& dice);

private:
    std::string evaluate(std::string_view expression, const Scope& scope, Dice& dice);
    std::string colour(const std::vector<std::string_view>& parts, const Scope& scope, Dice& dice);
    /// Reads a variable, a list item or a call from the front of `rest`.
    std::string term(std::string_view& rest, const Scope& scope, Dice& dice);
    std::string arithmetic(const std::string& sum);

    mu::Parser parser_;
};

}  // namespace mg::bake
