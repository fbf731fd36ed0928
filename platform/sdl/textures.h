// Decodes pictures ahead of need on worker threads, at the size they are shown, and keeps the recent ones.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "platform/sdl/handles.h"
#include "platform/stage.h"

namespace mg::sdl {

/// Decodes the picture for `density` pixels to a stage unit. It is shrunk to the size it is shown at, so that
/// drawing is a plain copy; what is smaller stays small. Null if it cannot be decoded.
Owned<SDL_Surface> decode(const Picture& picture, Point density);
/// The picture's size as it is stored, without decoding it; zero for one that is not WebP.
SDL_Point storedSize(const Picture& picture);

struct Canvas;

class Textures {
public:
    /// What the cache keeps at most, as it weighs pictures: at the size they are shown.
    static constexpr std::size_t keptBytes = 42U << 20U;

    /// `density` is pixels to a stage unit, across and down.
    Textures(SDL_Renderer& renderer, Point density);
    ~Textures();

    Point density() const { return density_; }
    /// Queues the pictures for decoding in place of those still waiting.
    void expect(const std::vector<Picture>& pictures);
    /// Starts a frame: moves what it needs to the head of the queue and lets go of what has long been unused.
    void beginFrame(const std::vector<Stamp>& stamps);
    /// Waits for the picture if it must. Null for one that cannot be decoded.
    SDL_Texture* texture(const Picture& picture);
    /// Whether the picture has its texture. One that has not is made ahead of what is only expected.
    bool ready(const Picture& picture);
    /// Makes textures of pictures expected and decoded meanwhile, likeliest first, until `until`, so that the
    /// frame that first shows them need not; a large one is made a band of rows at a time, over as many calls
    /// as it takes. How soon to come back: at once if there are more, after a while if some are still
    /// decoding, never if none is left.
    std::optional<Millis> prepare(std::chrono::steady_clock::time_point until);
    /// The one colour of a picture that is a few pixels of it and nothing else, such as a dimming layer, once
    /// `texture` has given it: it is cheaper filled than stretched.
    std::optional<SDL_Color> flat(const Picture& picture);
    /// The picture's texture at the size its box is shown: a picture stored small and shown large, such as a
    /// blurred room behind a close-up or a soft glow, is stretched once, `now` or else in the time to spare,
    /// and then copied. Null until then, when the picture is to be stretched as it is drawn, and for a
    /// picture that is not stored smaller than it is shown or is one colour.
    SDL_Texture* stretched(const Picture& picture, bool now);
    /// The picture's silhouette, blurred. It reaches `glow.blur` units further on every side.
    SDL_Texture* halo(const Picture& picture, const Glow& glow);

private:
    using Decoding = std::shared_future<void>;
    struct Entry {
        std::shared_ptr<Canvas> canvas;  ///< until it has its texture
        std::vector<Decoding> parts;     ///< of its decoding, each run on the first thread that waits for it
        Owned<SDL_Surface> decoded;      ///< while its texture is made
        Owned<SDL_Texture> making;       ///< its texture, while its rows are made from the top
        int rowsMade = 0;
        Owned<SDL_Texture> texture;  ///< once all its rows are made
        std::optional<SDL_Color> flat;
        std::map<std::uint32_t, Owned<SDL_Texture>> halos;
        Owned<SDL_Texture> stretched;  ///< at the size shown
        SDL_Point shown{};
        bool undersized = false;  ///< decoded smaller than it is shown, so stretched when drawn
        bool few = false;         ///< a few pixels, such as a smooth wash of light or one colour
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        /// Its place in what was expected when it was last used; 0 for what was drawn. Of what was last used
        /// together, the likeliest to be wanted goes last.
        std::size_t rank = 0;
        bool opaque = false;
    };

    Entry& entry(const Picture& picture);
    /// Waits for the entry's decoding, if it is still decoding, and makes its texture.
    void finish(Entry& entry);
    /// Makes the texture of a decoded entry, a band of rows at a time, until `until` if it is given. Whether
    /// the texture is made.
    bool make(Entry& entry, std::optional<std::chrono::steady_clock::time_point> until);
    void stretch(Entry& entry);
    void trim();
    void work(const std::stop_token& stop);

    SDL_Renderer& renderer_;
    Point density_;
    std::map<std::uint64_t, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Decoding> queue_;
    std::vector<std::uint64_t> ahead_;  ///< what was last expected, likeliest first, till it has a texture
    /// What was drawn stretched or soon will be, to be stretched in the time to spare.
    std::vector<std::uint64_t> toStretch_;
    /// Puts the picture among those to be stretched in the time to spare, once.
    void stretchLater(std::uint64_t id);
    std::vector<std::jthread> workers_;
};

}  // namespace mg::sdl
