// The small notations of a drawing's attributes: numbers, lists and colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace mg::bake {

/// Throws unless the whole text is a number.
float number(std::string_view text);
std::string format(double value);

/// Split at "|" if there is one, else at white space. "3..6" stands for 3 4 5 6.
std::vector<std::string> list(std::string_view text);
std::vector<float> numbers(std::string_view text);
/// "x y", or one number for both.
Point point(std::string_view text);
Rect rect(std::string_view text);

/// Colours are "#rgb" or "#rrggbb". Light is warm and shadow cool, so `amount` moves from -1, a bluish
/// black, to 1, a creamy white.
std::string shade(std::string_view colour, float amount);
std::string mix(std::string_view from, std::string_view to, float part);

std::string digest(std::string_view bytes);
std::string matrixAttribute(const Matrix& matrix);

}  // namespace mg::bake
