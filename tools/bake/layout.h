// Cuts expanded scenes into objects: what has a name, frames or a motion becomes a node, and each run of
// still drawing between nodes becomes one sprite.
#pragma once

#include "bake/expander.h"
#include "bake/oven.h"

namespace mg::bake {

/// An object whose pictures are still to be baked; they are given as places in `Layout::sprites`.
struct Draft {
    Art art;
    std::optional<std::size_t> sprite;
    std::vector<std::size_t> glyphs;
    std::string copyOf;     ///< stands for the whole of that scene, with its children drawn over it
    bool tapsLast = false;  ///< a hotspot as large as the object before it
    std::vector<Draft> children;
};

/// How a close-up lies in its room.
struct View {
    std::string scene, room;
    Matrix roomToCloseUp;
};

struct Layout {
    std::map<std::string, Draft> scenes;
    std::vector<View> views;
    std::vector<Sprite> sprites;
};

Layout layOut(const pugi::xml_document& scenes, const Definitions& definitions);

}  // namespace mg::bake
