// Draws a stage with an SDL renderer, stretched over the whole target.
#pragma once

#include <functional>

#include "platform/sdl/textures.h"

namespace mg::sdl {

/// Whether a picture waits for all it shows, as a still does, or goes on without what can wait, as the game
/// in play does: a picture so faint that it is hardly seen, such as a view beginning to fade in, is left out
/// of the frames that come before it is decoded.
enum class Pace { still, live };

/// What is laid on a scratch picture on the way to the target.
struct Laying {
    /// Each of them would take the software renderer's slow path on its own, so that for more than one the
    /// scratch picture is the quicker way at any size.
    int pieces = 1;
    /// They cover all of their bounds, rounded out to pixels, but for this many at its edges.
    std::optional<int> rim;
};

class Painter {
public:
    explicit Painter(SDL_Renderer& renderer, Pace pace = Pace::still) : renderer_(renderer), pace_(pace) {}
    void paint(Stage& stage);
    /// Takes what the stage expects, if it expects anything, to be decoded from the next spare time on.
    void expect(Stage& stage);
    /// Spends some of the time until the next picture on what is likely to be shown after it. Returns how
    /// long is left to wait, which is less if there is more to do soon.
    Millis useSpareTime(Millis sleep);
    /// Paints the whole of the next picture, where the target may no longer hold the last one, such as a
    /// window that was covered or resized.
    void repaintAll() { laid_.reset(); }

private:
    /// A stamp as the last picture laid it, and the pixels of the target that it may have touched.
    struct Laid {
        Stamp stamp;
        SDL_Rect bounds{};
        bool drawn = true;  ///< false if it was left out, so that its place is not yet as it should be
    };

    Textures& textures();
    /// The pixels of the target that the stamp may touch, rounded out.
    SDL_Rect boundsOf(const Stamp& stamp);
    /// What differs on the target between the last picture and one of `now`, which holds their bounds;
    /// nothing if they look the same, the whole target if the last one is not there to paint over.
    std::optional<SDL_Rect> changedSince(const std::vector<Laid>& now);
    /// How many of the layers at the bottom are laid from the picture kept of them, which is made here when
    /// it is worth it; 0 if none is.
    std::size_t keptBelow(std::vector<Laid>& now, const SDL_Rect& damage);
    /// Draws the stamp within `damage`, if it is given, and says whether it drew all that shows of it.
    bool draw(const Stamp& stamp, const std::optional<SDL_Rect>& damage);
    void drawUpright(SDL_Texture& texture, const Rect& box, SDL_Color colour);
    /// Blends the texels `from` stretched `onto` the target by way of a scratch picture, where that is
    /// quicker, and says whether it did.
    bool blendStretched(SDL_Texture& texture, const SDL_Rect& from, const SDL_FRect& onto);
    /// Blends a faded picture in two plainer steps, where that is quicker, and says whether it did.
    bool blendFaded(SDL_Texture& texture, const Rect& box, SDL_Color colour);
    /// Cuts the area down to what the clip, or else the target, lets be drawn; false if nothing is left.
    bool drawable(SDL_Rect& area) const;
    /// How many pixels of `area` show of the stamp being drawn, within its window on the target, however
    /// little of the target is being painted over: the way a picture is drawn must not depend on that.
    int shownPixels(SDL_Rect area) const;
    /// The whole of the target, in its pixels.
    SDL_Rect whole() const;
    /// Whether the renderer draws on the processor, whose slow paths the painter goes round.
    bool software() const;
    void drawWarped(SDL_Texture& texture, const Rect& box, const Matrix& toTarget, SDL_Color colour);
    /// Draws a picture whose columns stay upright or whose rows stay level, if they do, and says whether it
    /// did.
    bool drawInStrips(SDL_Texture& texture, const Rect& box, const Matrix& toTarget, SDL_Color colour);
    /// Blends the texture mapped onto the triangles, in `colour`, by way of a scratch picture, where that is
    /// quicker, and says whether it did. The corners are moved and lose their colour.
    bool blendMapped(SDL_Texture& texture, std::vector<SDL_Vertex>& corners, const std::vector<int>& triangles,
                     SDL_Color colour);
    /// Blends what `lay` puts within `bounds`, in the target's pixels, by way of the scratch picture where
    /// that is quicker, and says whether it did; nothing of it showing counts as done. `lay` is given the
    /// target's point that is the scratch picture's corner, and draws the texture unblended and unfaded.
    bool blendOnScratch(SDL_Texture& texture, const SDL_FRect& bounds, SDL_Color colour,
                        const std::function<void(SDL_Point corner)>& lay, Laying laying = {});
    /// Clears the scratch picture over `whole`, which is in the target's pixels, or only its `rim` when the
    /// copy covers the rest, lets `copy` put the texture on it unblended with the scratch's corner at
    /// `whole`'s, and blends the part of it over `area` onto the target as the texture would have been, in
    /// `colour`. False if there is no scratch picture to be had.
    bool blendThroughScratch(SDL_Texture& texture, const SDL_Rect& whole, const SDL_Rect& area,
                             SDL_Color colour, const std::function<void()>& copy,
                             std::optional<int> rim = {});

    SDL_Renderer& renderer_;
    Pace pace_;
    std::optional<Textures> textures_;
    std::optional<std::vector<Picture>> expected_;  ///< till there is time to queue it
    std::vector<Picture> shown_;                    ///< in the last picture, while something is expected
    /// What the last picture laid on a target that keeps its pixels, as the software renderer's does:
    /// only what changed is painted over.
    std::optional<std::vector<Laid>> laid_;
    SDL_Point laidSize_{};
    SDL_Rect window_{};              ///< the window of the stamp being drawn, in the target's pixels
    std::size_t unchanged_ = 0;      ///< layers at the bottom, as the last picture laid them and drew them
    std::size_t lastUnchanged_ = 0;  ///< the same, the picture before, if a large part of it changed
    /// A picture the painter draws on on the way to the target, grown to the largest asked for.
    struct Scratch {
        Uint32 format;
        int access;
        Owned<SDL_Texture> texture;
        SDL_Point size{};
        bool used = false;  ///< in the picture being painted

        /// At least that large; null if it cannot be made.
        SDL_Texture* sized(SDL_Renderer& renderer, int width, int height);
        /// At least as large as the target, and some, for what grows over it, without being used yet.
        void screenSized(SDL_Renderer& renderer);
        void make(SDL_Renderer& renderer, SDL_Point wanted);
        void letGo();
        void letGoIfUnused();
    };
    Scratch turned_{SDL_PIXELFORMAT_ARGB8888,
                    SDL_TEXTUREACCESS_TARGET};  ///< turned or stretched pictures are laid on it first
    Scratch under_{SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING};  ///< what lay under a faded picture
    /// The layers at the bottom that stay while much changes over them, laid once and copied.
    Scratch below_{SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET};
    std::size_t belowLayers_ = 0;
    /// A copy of a texture drawn in its place, made once and kept while it is drawn: mirrored whole, for a
    /// door swung past square to the viewer, whose strips are laid from it as they are where each would
    /// otherwise be mirrored on its own, the slowest copy there is; or stretched finer, for a glow stored a
    /// few texels wide and blown up over the screen, so that what is cut off round the part that shows is
    /// no wider than a few pixels.
    struct Copy {
        SDL_Texture* of =
            nullptr;  ///< marked as its own, so that another made where it was is not taken for it
        int kind = 0;  ///< the flip, or `finer`
        Owned<SDL_Texture> texture;
        bool used = false;
    };
    static constexpr int finer = 4;  ///< a kind of copy apart from the flips
    std::vector<Copy> copies_;
    /// The copy of `kind` of the texture, `size` texels large, made by `make` on it as a target where there
    /// is none; drawn as the texture now would be. Null if it cannot be made.
    SDL_Texture* copyOf(SDL_Texture& texture, int kind, SDL_Point size,
                        const std::function<bool(SDL_Texture& made)>& make);
    /// The texture mirrored by `flip`; null if it cannot be made.
    SDL_Texture* mirrored(SDL_Texture& texture, int flip);
    /// The texture stretched `times` as wide and high; null if it cannot be made.
    SDL_Texture* stretchedFiner(SDL_Texture& texture, int times);
};

}  // namespace mg::sdl
