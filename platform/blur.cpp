/*
 * Averages each byte of a pixel with its neighbours, first along the rows and then down the
 * columns, one channel at a time.
 */
#include "platform/blur.h"

#include <algorithm>
#include <vector>

namespace mg {
namespace {

void blurLine(std::uint8_t* first, int count, int stride, int radius) {
    std::vector<int> line(count);
    // The averages overwrite the pixels, so the sums read from a copy.
    for (int i = 0; i < count; ++i) line[i] = first[i * stride];
    const auto at = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
        first[i * stride] = static_cast<std::uint8_t>((sum + radius) / (2 * radius + 1));
        // Slides the window one step on. With radius 1, {0, 0, 90} becomes {0, 30, 60}, the last
        // value counting twice at the edge.
        sum += at(i + radius + 1) - at(i - radius);
    }
}

}  // namespace

void boxBlur(std::span<std::uint32_t> pixels, int width, int radius, int passes) {
    const int height = static_cast<int>(pixels.size()) / width;
    for (int pass = 0; pass < passes * 4; ++pass) {
        std::uint8_t* channel = reinterpret_cast<std::uint8_t*>(pixels.data()) + pass % 4;
        for (int y = 0; y < height; ++y) blurLine(channel + y * width * 4, width, 4, radius);
        for (int x = 0; x < width; ++x) blurLine(channel + x * 4, height, width * 4, radius);
    }
}

}  // namespace mg
