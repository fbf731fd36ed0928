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

inline Owned<SDL_Surface> newSurface(int width, int height) {
    return require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace mg::sdl
