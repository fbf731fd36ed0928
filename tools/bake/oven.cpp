/*
 * Makes pictures out of layered SVG drawings and files each step under a key built from its
 * inputs. bake first rasterises the layers that uncached sprites need, then composes the sprites,
 * which read those layers back from the cache. Both stages run through inParallel, and the cache
 * directory is what they share. A changed input gives a new key and so a new file; nothing here
 * deletes old ones.
 */
#include "bake/oven.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <span>
#include <thread>

#include "bake/text.h"
#include "platform/pack.h"

namespace mg::bake {
namespace {

/// Change it when the same drawing would come out differently, so that old results are not used.
constexpr std::string_view recipe = "2";
/// Names how a sprite's layers become the game's picture; a change to that makes its cached pictures stale.
constexpr std::string_view spriteRecipe = "banded-q68";
// No key contains the density or the quality, so a new value here reaches cached results only
// together with a new recipe.
constexpr float density = spriteDensity;
constexpr float probeDensity = 1.0F / 8, quality = 68;
// The areas that raster searches for ink. At the probe's eighth they are 226 by 150 and 104 by 64
// pixels; a layer whose ink lies wholly outside its area counts as empty.
constexpr Rect aroundOrigin{-904, -600, 1808, 1200}, aroundStage{-16, -16, 832, 512};

// Stored as raw bytes in front of the encoded picture by compose and copied back by bake. A change
// of layout needs a new spriteRecipe, or old files would be misread.
struct Heading {
    Rect box, solid;
    int opaque;
};

Rect times(const Rect& r, float k) {
    return Matrix::scaling(k, k)(r);
}

/// Halos and shadows lose nothing at half the size, and their alpha is most of their weight.
Image smallestFaithful(const Image& image) {
    // Ends the recursion: an image with a side under 24 pixels is kept as it is.
    if (std::min(image.width, image.height) < 24) return image;
    Image half({0, 0, image.box().w / 2, image.box().h / 2}), again(image.box());
    const Matrix enlarge = Matrix::translation({image.box().x, image.box().y}) *
                           Matrix::scaling(image.box().w / half.box().w, image.box().h / half.box().h);
    // Shrinks and enlarges again, then compares every byte. Padding repeats the border pixels, so
    // that the edges do not fade into emptiness and spoil the comparison.
    half.draw(image, enlarge.inverse(), CAIRO_OPERATOR_SOURCE, 1, CAIRO_EXTEND_PAD);
    again.draw(half, enlarge, CAIRO_OPERATOR_SOURCE, 1, CAIRO_EXTEND_PAD);
    const auto alike = [](std::byte a, std::byte b) {
        return std::abs(static_cast<int>(a) - static_cast<int>(b)) <= 10;
    };
    const bool faithful = std::ranges::equal(std::as_bytes(std::span(image.pixels)),
                                             std::as_bytes(std::span(again.pixels)), alike);
    // The half starts at 0 0 and has lost its place and scale, so a caller must note the box
    // beforehand, as compose does in the heading.
    return faithful ? smallestFaithful(half) : image;
}

// The "s" keeps the two probe areas apart, since the same drawing can be cut differently in each.
std::string keyOf(const Layer& layer, bool stageSized) {
    return digest(layer.svg) + (stageSized ? "s" : "") + ".layer" + std::string(recipe);
}

// Layer keys are part of this one, so a new recipe renews the sprites too, while a new
// spriteRecipe leaves the layers in use. The origin counts only with lighting, because nothing
// else depends on it.
std::string keyOf(const Sprite& sprite) {
    std::string made = format(sprite.reduce) + (sprite.lighting ? sprite.lighting->key(sprite.origin) : "");
    for (const Layer& layer : sprite.layers) made += keyOf(layer, sprite.stageSized) + format(layer.blend);
    if (const auto& shows = sprite.shows)
        made += format(shows->x) + ' ' + format(shows->y) + ' ' + format(shows->w) + ' ' + format(shows->h);
    return digest(made) + ".sprite" + std::string(spriteRecipe);
}

}  // namespace

// Workers draw numbers from one counter, so long jobs do not hold up the rest. A throwing job ends
// its own worker while the others carry on. The futures wait in their destructors, and being
// declared after the counter they are gone before it is. Jobs must bear running at the same time.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    }
    for (auto& worker : workers) worker.get();
}

Oven::Oven(std::filesystem::path cache) : cache_(std::move(cache)) {
    std::filesystem::create_directories(cache_);
}

// An empty result is stored as well, so a drawing without ink is not made again. Two threads
// making the same key write separate drafts, and the later rename replaces the earlier file.
std::string Oven::cached(const std::string& key, const std::function<std::string()>& make) const {
    const std::filesystem::path file = cache_ / key;
    if (std::filesystem::exists(file)) return readFile(file);
    std::string made = make();
    // Several bakers may share the cache, so a file appears whole or not at all.
    const std::filesystem::path draft = file.string() + '.' + std::to_string(gettid());
    // The flush brings a failed write to light here, and the stream closes before the rename.
    if (!(std::ofstream(draft, std::ios::binary) << made << std::flush)) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    std::filesystem::rename(draft, file);
    return made;
}

std::string Oven::raster(const Layer& layer, bool stageSized) const {
    return cached(keyOf(layer, stageSized), [&] {
        // A quick small rendering finds how far the ink reaches, shadows and blurs included.
        Image probe(times(stageSized ? aroundStage : aroundOrigin, probeDensity));
        probe.drawSvg(layer.svg, probeDensity);
        const Rect ink = probe.inked(1);
        if (ink.empty()) return std::string();
        // One probe pixel is added on each side, which is 8 units, for ink that the coarse
        // rendering missed. The factor from probe to full pixels is 12.8.
        Image image(times({ink.x - 1, ink.y - 1, ink.w + 2, ink.h + 2}, density / probeDensity));
        image.drawSvg(layer.svg, density);
        return image.cropped(image.inked(1)).stored();
    });
}

std::string Oven::compose(const Sprite& sprite) const {
    std::vector<Image> layers;
    Rect all;
    for (const Layer& layer : sprite.layers) {
        all = all.united(layers.emplace_back(Image::fromStored(raster(layer, sprite.stageSized))).box());
    }
    // The cut comes before the reduction because shows is given in the units of the unreduced
    // layers.
    Image image(sprite.shows ? all.intersection(times(*sprite.shows, density)) : all);
    for (std::size_t i = 0; i < layers.size(); ++i) image.draw(layers[i], {}, sprite.layers[i].blend);
    if (sprite.reduce != 1) {
        Image reduced(times(image.box(), sprite.reduce));
        reduced.draw(image, Matrix::scaling(sprite.reduce, sprite.reduce));
        image = std::move(reduced);
    }
    image = image.cropped(image.inked(2));
    if (image.pixels.empty()) return "";
    // Light falls on the reduced and cropped pixels, so it is worked out at the final size.
    if (sprite.lighting) sprite.lighting->shineOn(image, sprite.origin, density);

    const bool opaque =
        std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24U == 255; });
    // Measured before smallestFaithful may drop pixels, so the box keeps the true size: 80 pixels
    // across are 50 units.
    const Heading heading{times(image.box(), 1 / density), times(image.inked(200), 1 / density), opaque};
    return std::string(reinterpret_cast<const char*>(&heading), sizeof heading) +
           smallestFaithful(image).webp(quality);
}

// The caller's key must cover everything that draw depends on, since draw does not run once the
// file exists.
std::string Oven::encoded(const std::string& key, const std::function<Image()>& draw) const {
    return cached(key + ".picture" + std::string(spriteRecipe), [&] { return draw().webp(quality); });
}

std::vector<std::optional<Picture>> Oven::bake(const std::vector<Sprite>& sprites) const {
    // Keyed by name, so a layer shared by several sprites is rasterised once. The pointers lead
    // into the sprites argument, which outlives the map.
    std::map<std::string, std::pair<const Layer*, bool>> missing;
    for (const Sprite& sprite : sprites) {
        if (std::filesystem::exists(cache_ / keyOf(sprite))) continue;
        for (const Layer& layer : sprite.layers)
            missing[keyOf(layer, sprite.stageSized)] = {&layer, sprite.stageSized};
    }
    const std::vector layers(missing.begin(), missing.end());
    inParallel(layers.size(),
               [&](std::size_t i) { raster(*layers[i].second.first, layers[i].second.second); });

    std::vector<std::optional<Picture>> pictures(sprites.size());
    // Each job writes only its own slot, so no lock is needed.
    inParallel(sprites.size(), [&](std::size_t i) {
        const std::string bytes = cached(keyOf(sprites[i]), [&] { return compose(sprites[i]); });
        Heading heading{};
        // Too short for a heading means that compose found no ink; the slot stays empty.
        if (bytes.size() < sizeof heading) return;
        std::memcpy(&heading, bytes.data(), sizeof heading);
        pictures[i] = {Blob::of(bytes.substr(sizeof heading)), heading.box, heading.solid,
                       heading.opaque != 0};
    });
    return pictures;
}

}  // namespace mg::bake
