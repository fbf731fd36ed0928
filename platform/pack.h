// The file that carries the drawings and sounds of the shell or of one level.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/art.h"

namespace mg {

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Pack {
    std::map<std::string, Art, std::less<>> scenes;
    std::map<std::string, Blob, std::less<>> sounds;
    std::uint64_t module = 0;  ///< Blob::id of the library that it was baked for

    /// Throws LoadError for a file that is missing, cut short or altered.
    static Pack read(const std::filesystem::path& file);
    std::string bytes() const;

    /// These throw, with the name, when the pack has no such thing.
    const Art& scene(std::string_view name) const;
    const Blob& sound(std::string_view name) const;
};

/// Throws LoadError.
std::string readFile(const std::filesystem::path& file);

}  // namespace mg
