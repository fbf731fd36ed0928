#pragma once

#include <cstdint>
#include <span>

namespace mg {

/// Blurs rows of four-byte pixels in place. Three passes look Gaussian.
void boxBlur(std::span<std::uint32_t> pixels, int width, int radius, int passes);

}  // namespace mg
