// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace mg::sdl {

struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Takes what SDL made, or throws SDL's reason for not making it.
template <class T>
Owned<T> require(T* made) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return Owned<T>(made);
}

/// Draws on `texture`, with nothing clipped, till it goes; then the renderer draws where it drew before, clipped
/// as it was.
class DrawingOn {
public:
    DrawingOn(SDL_Renderer& renderer, SDL_Texture& texture)
        : renderer_(renderer), target_(SDL_GetRenderTarget(&renderer)) {
        SDL_RenderGetClipRect(&renderer, &clip_);
        SDL_SetRenderTarget(&renderer, &texture);
        SDL_RenderSetClipRect(&renderer, nullptr);
    }
    DrawingOn(const DrawingOn&) = delete;
    DrawingOn& operator=(const DrawingOn&) = delete;
    ~DrawingOn() {
        SDL_SetRenderTarget(&renderer_, target_);
        SDL_RenderSetClipRect(&renderer_, SDL_RectEmpty(&clip_) ? nullptr : &clip_);
    }

private:
    SDL_Renderer& renderer_;
    SDL_Texture* target_;
    SDL_Rect clip_{};
};

inline Owned<SDL_Surface> newSurface(int width, int height) {
    return require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace mg::sdl
