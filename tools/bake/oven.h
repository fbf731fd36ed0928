// Rasterises sprites on all cores, and keeps every step in a cache named by what went into it.
#pragma once

#include <functional>

#include "bake/lighting.h"
#include "platform/art.h"

namespace mg::bake {

/// Pixels to a unit of every sprite: one to one in the window that the game opens.
inline constexpr float spriteDensity = 1.6F;

/// A filter costs as much as the surface it is drawn on, so each filtered element is rasterised by itself.
struct Layer {
    std::string svg;
    cairo_operator_t blend = CAIRO_OPERATOR_OVER;
};

struct Sprite {
    std::vector<Layer> layers;
    /// The layers are rasterised at their own size and then shrunk by this, so that a close-up and its copy
    /// in the room share the work.
    float reduce = 1;
    bool stageSized = false;  ///< nothing outside the stage is wanted
    /// As much of the sprite, in the units it is rasterised in, as can ever lie on the stage; nothing where
    /// it moves.
    std::optional<Rect> shows;
    std::shared_ptr<const Lighting> lighting;
    Point origin;  ///< on the stage, for the light
};

class Oven {
public:
    explicit Oven(std::filesystem::path cache);

    /// One picture for each sprite, or nothing where it draws nothing.
    std::vector<std::optional<Picture>> bake(const std::vector<Sprite>& sprites) const;
    /// What the cache holds under the key, made first if it holds nothing.
    std::string cached(const std::string& key, const std::function<std::string()>& make) const;
    /// A picture drawn of sprites already baked, at their density, encoded as they are and cached under the
    /// key.
    std::string encoded(const std::string& key, const std::function<Image()>& draw) const;

private:
    std::string raster(const Layer& layer, bool stageSized) const;
    std::string compose(const Sprite& sprite) const;

    std::filesystem::path cache_;
};

/// Calls `job` with each number below `count`, on all cores, and passes on the first exception.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace mg::bake
