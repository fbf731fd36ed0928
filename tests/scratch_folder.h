/*
 * Makes a uniquely named folder under the system's temporary directory, lets tests write files
 * into it, and deletes it with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace mg {

/// An empty folder that goes when the test ends.
struct ScratchFolder {
    std::filesystem::path path;

    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "morrowgate-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        path = name;
    }
    // A copy would delete the folder while the original still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
};

}  // namespace mg
