#include "platform/sdl/textures.h"

#include <SDL_image.h>
#include <malloc.h>
#include <webp/decode.h>

#include "platform/bands.h"
#include "platform/blur.h"
#include "platform/sdl/memory.h"

namespace mg::sdl {
namespace {

constexpr std::size_t aheadBytes = 38U << 20U;
constexpr int ownMappingFrom = 256U << 10U;
/// How often to look for pictures decoded ahead while some still are.
constexpr Millis decodingPoll{10};

SDL_Point shownSize(const Picture& picture, Point density) {
    return {std::max(1, static_cast<int>(std::lround(picture.box.w * density.x))),
            std::max(1, static_cast<int>(std::lround(picture.box.h * density.y)))};
}

Owned<SDL_Texture> newTexture(SDL_Renderer& renderer, SDL_Point size, bool opaque) {
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    Owned<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Owned<SDL_Texture> upload(SDL_Renderer& renderer, const SDL_Surface& surface, bool opaque) {
    Owned<SDL_Texture> texture = newTexture(renderer, {surface.w, surface.h}, opaque);
    SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
    return texture;
}

/// About this many pixels of a texture are made between looks at the clock, a millisecond's work or less.
constexpr int pixelsAtOnce = 256 * 1024;

/// Only a picture stored this small is looked at for one colour: a drawing of any size has more.
constexpr int flatPixels = 64 * 64;

std::optional<SDL_Color> oneColour(const SDL_Surface& surface, bool opaque) {
    if (surface.w * surface.h > flatPixels || surface.format->format != SDL_PIXELFORMAT_ARGB8888) return {};
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    const std::uint32_t first = *reinterpret_cast<const std::uint32_t*>(pixels);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch);
        if (!std::all_of(row, row + surface.w, [first](std::uint32_t pixel) { return pixel == first; }))
            return {};
    }
    const auto part = [first](unsigned shift) { return static_cast<Uint8>(first >> shift & 0xFFU); };
    return SDL_Color{part(16), part(8), part(0), opaque ? Uint8{255} : part(24)};
}

}  // namespace

/// Where a picture is decoded to: by one job, or by one for each of its bands, which write rows of their own.
struct Canvas {
    Blob image;  ///< holds on to the pack while its bytes are decoded
    std::string_view bytes;
    std::vector<Band> bands;  ///< the whole picture is one band when it is not kept in bands; none for a PNG
    SDL_Point stored{}, size{};
    std::once_flag made;
    Owned<SDL_Surface> surface;
    std::atomic<bool> failed = false;

    Canvas(Blob blob, SDL_Point shown) : image(std::move(blob)), bytes(image.bytes), size(shown) {
        if (inBands(bytes)) {
            if (auto kept = bandsOf(bytes)) bands = std::move(*kept);
            failed = bands.empty();
        } else if (bytes.starts_with("RIFF")) {
            bands.push_back({0, 0, bytes});
        }
        if (bands.empty()) return;
        const auto& first = bands.front().bytes;
        if (!WebPGetInfo(reinterpret_cast<const std::uint8_t*>(first.data()), first.size(), &stored.x,
                         &stored.y)) {
            failed = true;
            return;
        }
        if (bands.size() == 1 && bands[0].rows == 0) bands[0].rows = stored.y;
        stored.y = bands.back().top + bands.back().rows;
        // A picture is shrunk to the size it is shown at; what is smaller stays small.
        if (size.x * size.y >= stored.x * stored.y) size = stored;
    }

    int parts() const { return std::max<int>(1, static_cast<int>(bands.size())); }

    /// Decodes one part. A WebP band goes straight into the renderer's pixel format, shrunk on the way.
    void decode(int part) {
        if (failed) return;
        if (bands.empty()) return decodeOther();
        std::call_once(made, [this] { surface = newSurface(size.x, size.y); });
        const Band& band = bands[part];
        const auto rowOf = [this](int storedRow) {
            return static_cast<int>(static_cast<std::int64_t>(storedRow) * size.y / stored.y);
        };
        const int top = rowOf(band.top), rows = rowOf(band.top + band.rows) - top;
        WebPDecoderConfig config;
        const auto* data = reinterpret_cast<const std::uint8_t*>(band.bytes.data());
        if (!WebPInitDecoderConfig(&config) ||
            WebPGetFeatures(data, band.bytes.size(), &config.input) != VP8_STATUS_OK ||
            config.input.width != stored.x || config.input.height != band.rows) {
            failed = true;
            return;
        }
        if (rows <= 0) return;  // shrunk to nothing
        if (size.x != stored.x || rows != band.rows) {
            config.options.use_scaling = 1;
            config.options.scaled_width = size.x;
            config.options.scaled_height = rows;
        }
        // ARGB8888 is B, G, R, A in memory on a little-endian machine.
        static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
        config.output.colorspace = MODE_BGRA;
        config.output.is_external_memory = 1;
        config.output.u.RGBA.rgba =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(top) * surface->pitch;
        config.output.u.RGBA.stride = surface->pitch;
        config.output.u.RGBA.size = static_cast<std::size_t>(surface->pitch) * rows;
        if (WebPDecode(data, band.bytes.size(), &config) != VP8_STATUS_OK) failed = true;
        WebPFreeDecBuffer(&config.output);
    }

    /// Whatever else SDL can read, such as the PNG pictures of tests.
    void decodeOther() {
        Owned<SDL_Surface> image(
            IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
        if (image) image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (image && size.x * size.y < image->w * image->h) {
            auto shrunk = newSurface(size.x, size.y);
            SDL_SoftStretchLinear(image.get(), nullptr, shrunk.get(), nullptr);
            image = std::move(shrunk);
        }
        surface = std::move(image);
        failed = !surface;
    }

    Owned<SDL_Surface> result() { return failed ? nullptr : std::move(surface); }
};

namespace {

std::shared_ptr<Canvas> canvasFor(const Picture& picture, Point density) {
    return std::make_shared<Canvas>(picture.image, shownSize(picture, density));
}

int workerCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 3, 8);
}

}  // namespace

SDL_Point storedSize(const Picture& picture) {
    return Canvas(picture.image, {}).stored;
}

Owned<SDL_Surface> decode(const Picture& picture, Point density) {
    const auto canvas = canvasFor(picture, density);
    for (int part = 0; part < canvas->parts(); ++part) canvas->decode(part);
    return canvas->result();
}

Textures::Textures(SDL_Renderer& renderer, Point density) : renderer_(renderer), density_(density) {
    IMG_Init(IMG_INIT_WEBP | IMG_INIT_PNG);  // Its lazy start is not safe across threads.
    // Pictures come and go by the megabyte. Left to itself, the allocator soon keeps them in its heap, which
    // stays at its high-water mark; each in a mapping of its own goes back to the system when it is let go.
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    keepLargeBlocksApart();
    for (int i = 0; i < workerCount(); ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

Textures::~Textures() {
    const std::scoped_lock lock(mutex_);
    queue_.clear();
}

void Textures::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        const Decoding next = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        next.wait();
        lock.lock();
    }
}

Textures::Entry& Textures::entry(const Picture& picture) {
    const auto [place, isNew] = entries_.try_emplace(picture.image.id);
    Entry& found = place->second;
    if (isNew) {
        found.canvas = canvasFor(picture, density_);
        found.shown = shownSize(picture, density_);
        const SDL_Point decoded = found.canvas->size;
        constexpr float most = 2 * stageOverhang;  // past the stage, of a picture cut to it
        found.undersized = picture.box.w <= stageRect.w + most && picture.box.h <= stageRect.h + most &&
                           (decoded.x < found.shown.x || decoded.y < found.shown.y);
        found.few = decoded.x * decoded.y <= flatPixels;
        found.opaque = picture.opaque;
        for (int part = 0; part < found.canvas->parts(); ++part) {
            found.parts.push_back(std::async(std::launch::deferred, [canvas = found.canvas, part] {
                                      canvas->decode(part);
                                  }).share());
        }
        // Blurred backgrounds are stored tiny; nothing else comes near a hundred pixels to the byte.
        const SDL_Point size = shownSize(picture, density_);
        found.bytes = std::min<std::size_t>(size.x * size.y, picture.image.bytes.size() * 100) * 4;
        bytes_ += found.bytes;
    }
    found.lastUse = frame_;
    found.rank = 0;
    return found;
}

void Textures::expect(const std::vector<Picture>& pictures) {
    const std::scoped_lock lock(mutex_);
    queue_.clear();
    ahead_.clear();
    ++frame_;
    std::size_t bytes = 0, held = 0;
    std::optional<std::uint64_t> stretchAhead;
    for (const Picture& picture : pictures) {
        const auto known = entries_.find(picture.image.id);
        if (known != entries_.end() && known->second.lastUse == frame_) continue;
        const std::uint64_t usedBefore = known != entries_.end() ? known->second.lastUse : 0;
        Entry& wanted = entry(picture);
        wanted.rank = static_cast<std::size_t>(&picture - pictures.data());
        // No more is wanted than the cache keeps, or what is wanted first would be let go for what comes
        // later.
        if ((held += wanted.bytes) > keptBytes) {
            if (known == entries_.end()) {
                bytes_ -= wanted.bytes;
                entries_.erase(picture.image.id);
            } else {
                wanted.lastUse = usedBefore;
            }
            break;
        }
        // What is decoded already costs nothing more, so only what still must be decoded counts here.
        bool waiting = false;
        for (const Decoding& part : wanted.parts) {
            if (part.wait_for(Millis{0}) == std::future_status::ready) continue;
            queue_.push_back(part);
            waiting = true;
        }
        // What was decoded for an earlier scene but not yet made into a texture is made ahead as well.
        if (waiting || wanted.canvas) ahead_.push_back(picture.image.id);
        // The likeliest picture to be stretched as it is shown, such as the blurred room behind this room's
        // close-ups, is stretched ahead as well.
        if (!stretchAhead && wanted.undersized && wanted.opaque && !wanted.few)
            stretchAhead = picture.image.id;
        if (waiting && (bytes += wanted.bytes) > aheadBytes) break;
    }
    if (stretchAhead) stretchLater(*stretchAhead);
    wake_.notify_all();
    trim();  // what is no longer wanted goes before the new is decoded, so the cache stays within its cap
}

void Textures::beginFrame(const std::vector<Stamp>& stamps) {
    const std::scoped_lock lock(mutex_);
    ++frame_;
    // Ahead of everything else, in the order they are drawn, since the frame waits for each in turn.
    std::vector<Decoding> now;
    for (const Stamp& stamp : stamps) {
        const Entry& needed = entry(*stamp.picture);
        now.insert(now.end(), needed.parts.begin(), needed.parts.end());
    }
    queue_.insert(queue_.begin(), now.begin(), now.end());
    wake_.notify_all();
    trim();
}

void Textures::trim() {
    if (bytes_ <= keptBytes) return;
    // Oldest first, and of what was used together, what was expected last.
    std::multimap<std::pair<std::uint64_t, std::ptrdiff_t>, std::uint64_t> byAge;
    for (const auto& [id, kept] : entries_)
        byAge.emplace(std::pair{kept.lastUse, -static_cast<std::ptrdiff_t>(kept.rank)}, id);
    for (const auto& [use, id] : byAge) {
        const std::uint64_t lastUse = use.first;
        if (bytes_ <= keptBytes || lastUse == frame_) break;
        bytes_ -= entries_.extract(id).mapped().bytes;
    }
}

void Textures::finish(Entry& entry) {
    if (!entry.canvas) return;
    for (const Decoding& part : entry.parts) part.get();
    make(entry, std::nullopt);
}

bool Textures::make(Entry& entry, std::optional<std::chrono::steady_clock::time_point> until) {
    if (!entry.canvas) return true;
    if (!entry.making) {
        entry.decoded = entry.canvas->result();
        if (entry.decoded) {
            entry.flat = oneColour(*entry.decoded, entry.opaque);
            entry.making = newTexture(renderer_, {entry.decoded->w, entry.decoded->h}, entry.opaque);
        }
    }
    if (entry.making) {
        const SDL_Surface& surface = *entry.decoded;
        const int band = std::max(1, pixelsAtOnce / surface.w);
        while (entry.rowsMade < surface.h) {
            if (until && entry.rowsMade > 0 && std::chrono::steady_clock::now() >= *until) return false;
            const SDL_Rect rows{0, entry.rowsMade, surface.w, std::min(band, surface.h - entry.rowsMade)};
            SDL_UpdateTexture(entry.making.get(), &rows,
                              static_cast<const std::uint8_t*>(surface.pixels) +
                                  static_cast<std::ptrdiff_t>(rows.y) * surface.pitch,
                              surface.pitch);
            entry.rowsMade += rows.h;
        }
        entry.texture = std::move(entry.making);
    }
    entry.decoded.reset();
    entry.parts.clear();
    entry.canvas.reset();
    return true;
}

bool Textures::ready(const Picture& picture) {
    Entry& found = entry(picture);
    if (found.texture || !found.canvas) return true;
    // Wanted now, it is made before what may be wanted later.
    if (std::ranges::find(ahead_, picture.image.id) == ahead_.end())
        ahead_.insert(ahead_.begin(), picture.image.id);
    return false;
}

SDL_Texture* Textures::texture(const Picture& picture) {
    Entry& found = entry(picture);
    finish(found);
    return found.texture.get();
}

std::optional<Millis> Textures::prepare(std::chrono::steady_clock::time_point until) {
    const auto decoded = [](const Entry& entry) {
        return std::ranges::all_of(entry.parts, [](const Decoding& part) {
            return part.wait_for(Millis{0}) == std::future_status::ready;
        });
    };
    std::optional<Millis> again;
    std::vector<std::uint64_t> left;
    for (const std::uint64_t id : ahead_) {
        const auto found = entries_.find(id);
        if (found == entries_.end() || !found->second.canvas) continue;  // let go, or shown meanwhile
        if (!decoded(found->second)) {
            left.push_back(id);
            again = again.value_or(decodingPoll);
        } else if (std::chrono::steady_clock::now() >= until || !make(found->second, until)) {
            left.push_back(id);  // out of time, or part made
            again = Millis{0};
        }
    }
    ahead_ = std::move(left);
    std::vector<std::uint64_t> unstretched;
    for (const std::uint64_t id : toStretch_) {
        const auto found = entries_.find(id);
        if (found == entries_.end() || found->second.stretched) continue;
        if (std::chrono::steady_clock::now() >= until) {
            unstretched.push_back(id);
            again = Millis{0};
        } else if (!decoded(found->second)) {
            unstretched.push_back(id);
            again = again.value_or(decodingPoll);
        } else {
            finish(found->second);
            stretch(found->second);
        }
    }
    toStretch_ = std::move(unstretched);
    return again;
}

void Textures::stretchLater(std::uint64_t id) {
    if (std::ranges::find(toStretch_, id) == toStretch_.end()) toStretch_.push_back(id);
}

SDL_Texture* Textures::stretched(const Picture& picture, bool now) {
    Entry& found = entry(picture);
    if (!found.stretched && found.undersized) {
        if (now) {
            finish(found);
            stretch(found);
        } else {
            stretchLater(picture.image.id);
        }
    }
    return found.stretched.get();
}

void Textures::stretch(Entry& entry) {
    if (!entry.texture || entry.stretched || entry.flat) return;  // one colour is filled, not stretched
    const SDL_Point size = entry.shown;
    Owned<SDL_Texture> made(
        SDL_CreateTexture(&renderer_, entry.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!made) return;
    {
        const DrawingOn drawing(renderer_, *made);
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(entry.texture.get(), 255, 255, 255);
        SDL_SetTextureAlphaMod(entry.texture.get(), 255);
        SDL_RenderCopy(&renderer_, entry.texture.get(), nullptr, nullptr);
    }
    const auto bytes = static_cast<std::size_t>(size.x) * size.y * 4;
    entry.bytes += bytes;
    bytes_ += bytes;
    entry.stretched = std::move(made);
}

std::optional<SDL_Color> Textures::flat(const Picture& picture) {
    const auto found = entries_.find(picture.image.id);
    return found == entries_.end() ? std::nullopt : found->second.flat;
}

SDL_Texture* Textures::halo(const Picture& picture, const Glow& glow) {
    Owned<SDL_Texture>& made = entry(picture).halos[glow.colour];
    if (made) return made.get();
    const auto image = decode(picture, {1, 1});
    if (!image) return nullptr;

    const int margin = static_cast<int>(glow.blur);
    const auto surface = newSurface(image->w + 2 * margin, image->h + 2 * margin);
    SDL_Rect middle{margin, margin, image->w, image->h};
    SDL_BlitSurface(image.get(), nullptr, surface.get(), &middle);
    const std::span pixels(static_cast<std::uint32_t*>(surface->pixels), surface->w * surface->h);
    boxBlur(pixels, surface->w, margin / 2, glow.quality);
    for (std::uint32_t& pixel : pixels) {
        const float alpha = std::min(255.0F, static_cast<float>(pixel >> 24U) * glow.strength) * glow.alpha;
        pixel = static_cast<std::uint32_t>(alpha) << 24U | glow.colour;
    }
    made = upload(renderer_, *surface, false);
    return made.get();
}

}  // namespace mg::sdl
