// A large picture is kept as bands of its rows, each a picture of its own, so that they can be decoded side
// by side. Layout: the tag, the number of bands, the height and the size in bytes of each, top first, as
// four-byte numbers, little-endian; then the bands' bytes in the same order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

struct Band {
    int top = 0, rows = 0;
    std::string_view bytes;
};

inline constexpr std::string_view bandsTag = "MGBANDS1";

/// The bands, `rows` high and encoded alike, joined into one picture.
std::string joinBands(const std::vector<std::pair<int, std::string>>& bands);

/// Whether the bytes are a picture kept in bands.
inline bool inBands(std::string_view bytes) {
    return bytes.starts_with(bandsTag);
}

/// The bands of such a picture, or nothing when they are cut short or their heights make no sense.
std::optional<std::vector<Band>> bandsOf(std::string_view bytes);

}  // namespace mg
