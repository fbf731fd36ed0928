// Baked drawings as plain data. A Node brings one to life.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace mg {

/// An encoded image or sound. It keeps its file alive, so a decoder may outlast the pack.
struct Blob {
    std::uint64_t id = 0;  ///< equal for equal bytes
    std::shared_ptr<const void> file;  ///< what holds the bytes: a pack, or a string of its own
    std::string_view bytes;

    static Blob of(std::string bytes);
};

struct Picture {
    Blob image;
    Rect box;    ///< where the image lies in its object
    Rect solid;  ///< the same without shadows and halos
    bool opaque = false;
};

struct Pose {
    Matrix matrix;
    float alpha = 1;
    float shade = 1;
};

/// The ten digits of a number field, each drawn about its own origin.
struct Digits {
    std::vector<Picture> glyphs;
    float advance = 0;
    float anchor = 0;  ///< 0 starts at the origin, 0.5 is centred on it, 1 ends at it
};

struct Art {
    std::string name;
    std::string label;   ///< what a player would call it
    std::string covers;  ///< names of the objects it is meant to lie over, between spaces
    Point at;

    /// More than 0 makes a clip, whose frame drives the poses in it and the presence of what it holds.
    int frames = 0;
    bool loops = false;
    std::vector<Pose> poses;    ///< by frame of the nearest clip, itself included; empty when still
    std::vector<bool> present;  ///< by frame of the nearest clip around it; empty when always there

    std::optional<Rect> area;    ///< stands in for the drawn extent, for taps and for overlap
    std::optional<Rect> window;  ///< nothing shows or is touched outside it
    bool hidden = false;
    bool cover = false;     ///< swallows the touches that land on it
    bool additive = false;  ///< adds light to what lies behind
    bool copy = false;      ///< a room's small picture of a close-up, named after that scene

    std::optional<Picture> picture;
    std::optional<Digits> digits;
    std::vector<Art> children;
};

}  // namespace mg
