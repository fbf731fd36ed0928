/*
 * Reads the small notations used in the drawings, such as numbers, lists, points and colours, and
 * writes numbers, colours and matrices back as text. The parsers share split and number, and throw
 * std::runtime_error with the offending text when it does not fit. Colour functions take three or
 * six hex digits and return six.
 */
#include "bake/text.h"

#include <glib.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace mg::bake {
namespace {

constexpr std::string_view spaces = " \t\r\n";

// Ends at any one of the separators, trims each part and drops blank ones, so "a | | b c" split at
// bars gives "a" and "b c".
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find_first_of(separators));
        text.remove_prefix(std::min(text.size(), part.size() + 1));
        if (const auto first = part.find_first_not_of(spaces); first != std::string_view::npos) {
            parts.emplace_back(part.substr(first, part.find_last_not_of(spaces) - first + 1));
        }
    }
    return parts;
}

std::array<float, 3> channels(std::string_view colour) {
    unsigned value = 0;
    const bool valid = (colour.size() == 4 || colour.size() == 7) && colour[0] == '#' &&
                       std::from_chars(&colour[1], colour.end(), value, 16).ptr == colour.end();
    if (!valid)
        throw std::runtime_error("\"" + std::string(colour) + "\" is not a colour like #a85 or #aa8855");
    const unsigned bits = colour.size() == 4 ? 4 : 8, most = (1U << bits) - 1;
    const auto channel = [&](unsigned n) {
        // Stretches 4-bit digits to the full range: the a of #a85 is 10 of 15, which gives 170,
        // the same as aa.
        return static_cast<float>(value >> (n * bits) & most) * 255 / most;
    };
    return {channel(2), channel(1), channel(0)};
}

}  // namespace

float number(std::string_view text) {
    float value = 0;
    // The whole text has to be used up, so "3px" and a leading space both throw.
    if (text.empty() || std::from_chars(text.begin(), text.end(), value).ptr != text.end()) {
        throw std::runtime_error("\"" + std::string(text) + "\" is not a number");
    }
    return value;
}

std::string format(double value) {
    std::array<char, 32> text{};
    // Four decimals hide rounding noise, which would otherwise change drawings and cache keys.
    // Adding 0.0 turns a negative zero into 0, so -0.00001 prints as "0".
    std::snprintf(text.data(), text.size(), "%.9g", std::round(value * 1e4) / 1e4 + 0.0);
    return text.data();
}

std::vector<std::string> list(std::string_view text) {
    // With a bar present, items may contain spaces and ".." is left as it is. Otherwise "1..3 7"
    // gives 1, 2, 3 and 7, and a range that runs backwards gives nothing.
    if (text.find('|') != std::string_view::npos) return split(text, "|");
    std::vector<std::string> items;
    for (const std::string& item : split(text, spaces)) {
        const auto dots = item.find("..");
        if (dots == std::string::npos) {
            items.push_back(item);
            continue;
        }
        const auto last = static_cast<int>(number(item.substr(dots + 2)));
        for (auto n = static_cast<int>(number(item.substr(0, dots))); n <= last; ++n) {
            items.push_back(std::to_string(n));
        }
    }
    return items;
}

std::vector<float> numbers(std::string_view text) {
    std::vector<float> values;
    for (const std::string& item : split(text, ", \t\r\n")) values.push_back(number(item));
    return values;
}

Point point(std::string_view text) {
    const auto values = numbers(text);
    if (values.empty() || values.size() > 2)
        throw std::runtime_error("\"" + std::string(text) + "\" is not x y");
    // A single number is both first and last, so "2" means 2 2.
    return {values.front(), values.back()};
}

Rect rect(std::string_view text) {
    const auto values = numbers(text);
    if (values.size() != 4) throw std::runtime_error("\"" + std::string(text) + "\" is not x y width height");
    return {values[0], values[1], values[2], values[3]};
}

std::string mix(std::string_view from, std::string_view to, float part) {
    const auto a = channels(from), b = channels(to);
    const auto channel = [&](int i) {
        // The clamp lets callers pass a part outside 0 to 1 and get the nearer end. Black and
        // white at 0.5 give 127.5, rounded to #808080.
        return static_cast<unsigned>(std::lround(std::lerp(a[i], b[i], std::clamp(part, 0.0F, 1.0F))));
    };
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06x",
                  (channel(0) << 16U | channel(1) << 8U | channel(2)) & 0xFFFFFFU);
    return text.data();
}

std::string shade(std::string_view colour, float amount) {
    // The sign chooses the dark or the light end and the size says how far to go, so 0 keeps the
    // colour.
    return mix(colour, amount < 0 ? "#0c0712" : "#fff8e2", std::abs(amount));
}

std::string digest(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> sum(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), static_cast<gssize>(bytes.size())),
        g_free);
    // The first 20 of the 40 hex digits, which keeps file names short at 80 bits.
    return {sum.get(), 20};
}

std::string matrixAttribute(const Matrix& matrix) {
    std::string text = "matrix(";
    // SVG wants the matrix column by column, while m holds it row by row. The bottom row is left
    // out, so only matrices without perspective survive this.
    for (const int i : {0, 3, 1, 4, 2}) text += format(matrix.m[i]) + ' ';
    return text + format(matrix.m[5]) + ')';
}

}  // namespace mg::bake
