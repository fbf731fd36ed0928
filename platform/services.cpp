/*
 * Turns a file path into a file address, escaping each byte that is neither alphanumeric nor
 * listed as plain.
 */
#include "platform/services.h"

namespace mg {

std::string fileAddress(const std::filesystem::path& file) {
    constexpr std::string_view hex = "0123456789ABCDEF", plain = "/-._~";
    std::string address = "file://";
    for (const char c : std::filesystem::absolute(file).lexically_normal().string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || plain.find(c) != std::string_view::npos) {
            address += c;
        } else {
            // A space is byte 32: 32 / 16 = 2, 32 % 16 = 0, giving %20.
            address += {'%', hex[byte / 16], hex[byte % 16]};
        }
    }
    return address;
}

}  // namespace mg
