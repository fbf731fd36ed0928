// Loading and unloading of level modules at run time.
#pragma once

#include "platform/level.h"

namespace mg {

/// A level's shared library, open for as long as this lives. Throws LoadError.
class LevelLibrary {
public:
    explicit LevelLibrary(const std::filesystem::path& file);
    const LevelEntry& entry() const { return *entry_; }

private:
    std::unique_ptr<void, int (*)(void*)> handle_;
    const LevelEntry* entry_ = nullptr;
};

/// Starts loading level `number` into a new child of `container`, and returns that child. Removing it
/// cancels the load or unloads the level. Unless cancelled, one of the two handlers runs later.
Node& loadLevel(Node& container, Device& device, int number, std::function<void(Level&)> complete,
                std::function<void(const std::string& reason)> failed);

}  // namespace mg
