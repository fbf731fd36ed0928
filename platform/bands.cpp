/*
 * Packs encoded bands into one string and finds them again. joinBands writes a table and then the
 * bytes, and bandsOf walks both in that order, since take eats its way through the view. The bands
 * it returns point into the caller's bytes, which must outlive them.
 */
#include "platform/bands.h"

#include <cstdint>

namespace mg {
namespace {

/// More bands than this, or a band higher than this, is no picture that was baked.
constexpr std::uint32_t mostBands = 256, mostRows = 1U << 15U;

void put(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift & 0xFFU));
}

std::uint32_t take(std::string_view& in) {
    std::uint32_t value = 0;
    // A char may be signed, so it goes through unsigned char lest a byte of 0x80 or more spread
    // its sign over the higher bits.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    in.remove_prefix(4);
    return value;
}

}  // namespace

std::string joinBands(const std::vector<std::pair<int, std::string>>& bands) {
    std::string out(bandsTag);
    put(out, static_cast<std::uint32_t>(bands.size()));
    for (const auto& [rows, bytes] : bands) {
        put(out, static_cast<std::uint32_t>(rows));
        put(out, static_cast<std::uint32_t>(bytes.size()));
    }
    for (const auto& band : bands) out += band.second;
    return out;
}

std::optional<std::vector<Band>> bandsOf(std::string_view bytes) {
    if (!inBands(bytes)) return std::nullopt;
    bytes.remove_prefix(bandsTag.size());
    if (bytes.size() < 4) return std::nullopt;
    const std::uint32_t count = take(bytes);
    // The count is bounded first, so that count * 8 cannot overflow and a bad count allocates
    // nothing.
    if (count == 0 || count > mostBands || bytes.size() < count * 8) return std::nullopt;
    std::vector<Band> bands(count);
    std::vector<std::uint32_t> sizes(count);
    int top = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t rows = take(bytes);
        sizes[i] = take(bytes);
        if (rows == 0 || rows > mostRows) return std::nullopt;
        bands[i].top = top;
        bands[i].rows = static_cast<int>(rows);
        // Bands of 3 and 5 rows get tops 0 and 3.
        top += static_cast<int>(rows);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        if (sizes[i] > bytes.size()) return std::nullopt;
        bands[i].bytes = bytes.substr(0, sizes[i]);
        bytes.remove_prefix(sizes[i]);
    }
    return bands;
}

}  // namespace mg
