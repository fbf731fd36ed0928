#include "platform/sdl/painter.h"

#include <array>
#include <cmath>
#include <functional>

namespace mg::sdl {
namespace {

SDL_Rect inPixels(const Rect& r) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(r.x), whole(r.y), whole(r.w), whole(r.h)};
}

SDL_Point outputSize(SDL_Renderer& renderer) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
    return size;
}

/// Room round the screen for what grows over it, such as a glow reaching past the edges.
int roomier(int whole) {
    return whole + whole / 8;
}

Uint8 byte(float part) {
    return static_cast<Uint8>(std::lround(std::clamp(part, 0.0F, 1.0F) * 255));
}

/// Below this many pixels the software renderer's slow paths cost less than the ways round them.
constexpr int fewestPixels = 128 * 128;
/// Above this many a scratch picture would weigh more than the slow path costs.
constexpr int mostPixels = 2 * 1920 * 1080;

/// Whether the stamp is drawn over what lies under it in place of it, wherever it is drawn.
bool hidesWhatIsUnder(const Stamp& stamp) {
    return stamp.picture->opaque && !stamp.halo && byte(stamp.alpha) == 255;
}

/// Whether nothing drawn before the stamp shows through it: it hides what is under it, adds no light, and is
/// laid over all of the stage.
bool coversStage(const Stamp& stamp) {
    return hidesWhatIsUnder(stamp) && !stamp.additive && stamp.toStage.upright() &&
           stamp.window == stageRect &&
           stamp.toStage(stamp.picture->box).intersection(stageRect) == stageRect;
}

/// The stamp's picture's box, with the reach of its halo if it is a halo.
Rect reachOf(const Stamp& stamp) {
    const float margin = stamp.halo ? stamp.halo->blur : 0;
    const Rect& box = stamp.picture->box;
    return {box.x - margin, box.y - margin, box.w + 2 * margin, box.h + 2 * margin};
}

/// How a texture is laid: its blending, and the colour it is tinted and faded by.
struct Look {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color colour{255, 255, 255, 255};
};

Look lookOf(SDL_Texture& texture) {
    Look look;
    SDL_GetTextureBlendMode(&texture, &look.blend);
    SDL_GetTextureColorMod(&texture, &look.colour.r, &look.colour.g, &look.colour.b);
    SDL_GetTextureAlphaMod(&texture, &look.colour.a);
    return look;
}

void give(SDL_Texture& texture, const Look& look) {
    SDL_SetTextureBlendMode(&texture, look.blend);
    SDL_SetTextureColorMod(&texture, look.colour.r, look.colour.g, look.colour.b);
    SDL_SetTextureAlphaMod(&texture, look.colour.a);
}

}  // namespace

Textures& Painter::textures() {
    const SDL_Point size = outputSize(renderer_);
    const Point density{static_cast<float>(size.x) / stageRect.w, static_cast<float>(size.y) / stageRect.h};
    if (!textures_ || textures_->density() != density) textures_.emplace(renderer_, density);
    return *textures_;
}

void Painter::expect(Stage& stage) {
    // Queueing hundreds of pictures takes a few milliseconds, which the frame that changes the scene can
    // least spare; what that frame shows is decoded first whether it was expected or not.
    if (auto expected = stage.takeExpected()) expected_ = std::move(expected);
}

Millis Painter::useSpareTime(Millis sleep) {
    // Some time is left over, so that the picture after it is not late.
    constexpr Millis kept{2}, most{4};
    if (!textures_ || sleep <= kept) return sleep;
    const auto start = std::chrono::steady_clock::now();
    if (expected_) {
        // What is shown already is wanted first, so that the next picture waits for as little as it can.
        std::vector<Picture> wanted = std::move(shown_);
        wanted.insert(wanted.end(), expected_->begin(), expected_->end());
        textures_->expect(wanted);
        expected_.reset();
        shown_.clear();
    }
    const auto again =
        textures_->prepare(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::min(sleep - kept, most)));
    sleep -= std::chrono::steady_clock::now() - start;
    // Made as a prop begins to turn or a glow to grow, the scratch picture of the screen's size would cost
    // that frame several milliseconds; made while there is time, it is kept.
    if (!turned_.texture && sleep >= Millis{16}) {
        const auto making = std::chrono::steady_clock::now();
        turned_.screenSized(renderer_);
        sleep -= std::chrono::steady_clock::now() - making;
    }
    return again ? std::min(sleep, *again) : sleep;
}

void Painter::paint(Stage& stage) {
    textures();
    const std::vector<Stamp> stamps = stage.stamps();
    expect(stage);
    if (expected_) {
        shown_.clear();
        for (const Stamp& stamp : stamps) shown_.push_back(*stamp.picture);
    }
    // What lies under a cover of the whole stage, such as the night that the intro fades in from, is not
    // drawn, so the frame does not wait for it; it is decoded after what shows, for the frames to come.
    const auto cover = std::ranges::find_if(stamps.rbegin(), stamps.rend(), coversStage);
    const auto shows = cover == stamps.rend() ? stamps.begin() : std::prev(cover.base());
    std::vector<Stamp> wanted(shows, stamps.end());
    wanted.insert(wanted.end(), stamps.begin(), shows);
    textures_->beginFrame(wanted);

    std::vector<Laid> laid;
    laid.reserve(static_cast<std::size_t>(stamps.end() - shows));
    for (auto stamp = shows; stamp != stamps.end(); ++stamp) laid.push_back({*stamp, boundsOf(*stamp)});
    const std::optional<SDL_Rect> damage = changedSince(laid);
    if (damage) {
        const std::size_t kept = keptBelow(laid, *damage);
        SDL_RenderSetClipRect(&renderer_, nullptr);
        if (kept > 0) {
            SDL_SetTextureBlendMode(below_.texture.get(), SDL_BLENDMODE_NONE);
            SDL_RenderCopy(&renderer_, below_.texture.get(), &*damage, &*damage);
        } else {
            SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(&renderer_, &*damage);
        }
        for (auto layer = laid.begin() + static_cast<std::ptrdiff_t>(kept); layer != laid.end(); ++layer) {
            if (SDL_HasIntersection(&layer->bounds, &*damage)) layer->drawn = draw(layer->stamp, damage);
        }
        SDL_RenderSetClipRect(&renderer_, nullptr);
    }
    if (software()) {
        laid_ = std::move(laid);
        laidSize_ = outputSize(renderer_);
    }
    // A scratch picture is kept only while something moves that needs it, but for the one that turned and
    // stretched pictures are laid on, which is needed too often to be made each time.
    turned_.used = false;
    under_.letGoIfUnused();
    if (!below_.used) belowLayers_ = 0;
    below_.letGoIfUnused();
    std::erase_if(copies_, [](Copy& copy) { return !std::exchange(copy.used, false); });
}

std::size_t Painter::keptBelow(std::vector<Laid>& now, const SDL_Rect& damage) {
    // A layer under the kept picture changed: it no longer shows what lies there.
    if (belowLayers_ > unchanged_) {
        below_.letGo();
        belowLayers_ = 0;
    }
    if (belowLayers_ > 0) {
        below_.used = true;
        return belowLayers_;
    }
    // Worth keeping only while a large part of the picture changes over many layers that do not, such as a
    // glow growing over a room, frame after frame.
    constexpr std::size_t fewestKept = 8;
    const SDL_Rect target = whole();
    const bool large = 2 * damage.w * damage.h >= target.w * target.h;
    const bool again = large && unchanged_ >= fewestKept && lastUnchanged_ >= unchanged_;
    lastUnchanged_ = large ? unchanged_ : 0;
    if (!again) return 0;
    SDL_Texture* const kept = below_.sized(renderer_, target.w, target.h);
    if (!kept) return 0;
    {
        const DrawingOn drawing(renderer_, *kept);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
        SDL_RenderClear(&renderer_);
        for (std::size_t i = 0; i < unchanged_; ++i) {
            // One left out, too faint to wait for, would be missing from the kept picture.
            if (!draw(now[i].stamp, std::nullopt)) return 0;
        }
    }
    belowLayers_ = unchanged_;
    return belowLayers_;
}

SDL_Rect Painter::boundsOf(const Stamp& stamp) {
    const Matrix stretch = Matrix::scaling(textures_->density().x, textures_->density().y);
    const Rect on = stretch(stamp.toStage(reachOf(stamp)).intersection(stamp.window));
    // Rounded out, with a pixel more for the filter.
    const auto low = [](float value) { return static_cast<int>(std::floor(value)) - 1; };
    const auto high = [](float value) { return static_cast<int>(std::ceil(value)) + 1; };
    if (on.empty() || !std::isfinite(on.x) || !std::isfinite(on.y)) return {};
    return {low(on.x), low(on.y), high(on.right()) - low(on.x), high(on.bottom()) - low(on.y)};
}

std::optional<SDL_Rect> Painter::changedSince(const std::vector<Laid>& now) {
    const SDL_Rect target = whole();
    unchanged_ = 0;
    if (!laid_ || !software() || laidSize_.x != target.w || laidSize_.y != target.h) return target;
    const auto same = [](const Stamp& a, const Stamp& b) {
        return a.picture->image.id == b.picture->image.id && a.picture->box == b.picture->box &&
               a.toStage == b.toStage && a.window == b.window && a.alpha == b.alpha && a.shade == b.shade &&
               a.additive == b.additive && a.halo == b.halo;
    };
    std::optional<SDL_Rect> damage;
    const auto add = [&damage](const SDL_Rect& bounds) {
        if (SDL_RectEmpty(&bounds)) return;
        if (damage) {
            SDL_UnionRect(&*damage, &bounds, &*damage);
        } else {
            damage = bounds;
        }
    };
    const std::vector<Laid>& before = *laid_;
    while (unchanged_ < before.size() && unchanged_ < now.size() && before[unchanged_].drawn &&
           same(before[unchanged_].stamp, now[unchanged_].stamp))
        ++unchanged_;
    const auto compare = [&](const Laid& was, const Laid& is) {
        if (!same(was.stamp, is.stamp)) {
            add(was.bounds);
            add(is.bounds);
        } else if (!was.drawn) {
            add(is.bounds);
        }
    };
    if (before.size() == now.size()) {
        // Layer by layer: a pixel that no changed layer touches is made of the same layers as before.
        for (std::size_t i = 0; i < now.size(); ++i) compare(before[i], now[i]);
    } else {
        // Layers came or went: what lies between the layers that stayed at either end is all new.
        std::size_t first = 0;
        while (first < before.size() && first < now.size() && same(before[first].stamp, now[first].stamp))
            compare(before[first], now[first]), ++first;
        std::size_t last = 0;
        while (last < before.size() - first && last < now.size() - first &&
               same(before[before.size() - 1 - last].stamp, now[now.size() - 1 - last].stamp)) {
            compare(before[before.size() - 1 - last], now[now.size() - 1 - last]);
            ++last;
        }
        for (std::size_t i = first; i < before.size() - last; ++i) add(before[i].bounds);
        for (std::size_t i = first; i < now.size() - last; ++i) add(now[i].bounds);
    }
    if (damage && !SDL_IntersectRect(&*damage, &target, &*damage)) return std::nullopt;
    return damage;
}

SDL_Texture* Painter::Scratch::sized(SDL_Renderer& renderer, int width, int height) {
    if (!texture || size.x < width || size.y < height) {
        // Something that grows as it moves, such as a glow, would otherwise need a new one every frame, and
        // one as large as half the target soon needs one as large as all of it: made anew, a picture of the
        // screen's size costs several milliseconds.
        const SDL_Point target = outputSize(renderer);
        const bool large = 2 * width * height >= target.x * target.y;
        const auto roomy = [large](int had, int wanted, int whole) {
            return had >= wanted ? had : std::max(wanted + wanted / 4, large ? roomier(whole) : 0);
        };
        make(renderer, {roomy(size.x, width, target.x), roomy(size.y, height, target.y)});
    }
    used = true;
    return texture.get();
}

void Painter::Scratch::screenSized(SDL_Renderer& renderer) {
    const SDL_Point target = outputSize(renderer);
    if (!texture || size.x < target.x || size.y < target.y)
        make(renderer, {std::max(size.x, roomier(target.x)), std::max(size.y, roomier(target.y))});
}

void Painter::Scratch::make(SDL_Renderer& renderer, SDL_Point wanted) {
    size = wanted;
    texture.reset(SDL_CreateTexture(&renderer, format, access, size.x, size.y));
    if (!texture) size = {};
}

void Painter::Scratch::letGo() {
    texture.reset();
    size = {};
}

void Painter::Scratch::letGoIfUnused() {
    if (!std::exchange(used, false)) letGo();
}

bool Painter::draw(const Stamp& stamp, const std::optional<SDL_Rect>& damage) {
    constexpr float faint = 0.125F;
    if (byte(stamp.alpha) == 0) return true;  // faded out, it shows nothing
    const Picture& picture = *stamp.picture;
    if (pace_ == Pace::live && stamp.alpha < faint && !stamp.halo && !textures_->ready(picture)) return false;
    SDL_Texture* texture = stamp.halo ? textures_->halo(picture, *stamp.halo) : textures_->texture(picture);
    if (!texture) return true;  // it cannot be decoded, and never will be
    const Rect box = reachOf(stamp);

    const Matrix stretch = Matrix::scaling(textures_->density().x, textures_->density().y);
    SDL_Rect clip = inPixels(stretch(stamp.window));
    window_ = clip;
    if (damage && !SDL_IntersectRect(&clip, &*damage, &clip)) return true;  // none of it is painted over
    SDL_RenderSetClipRect(&renderer_, stamp.window == stageRect && !damage ? nullptr : &clip);
    const SDL_Color colour{byte(stamp.shade), byte(stamp.shade), byte(stamp.shade), byte(stamp.alpha)};
    const bool hidesAll = hidesWhatIsUnder(stamp);
    const Matrix toTarget = stretch * stamp.toStage;
    // A picture drawn at its own size in the layout but stored smaller, such as a soft glow, is stretched
    // once and then copied; one that grows or shrinks as it moves is stretched as it is drawn. One that is
    // blended, such as a blurred room fading in, is stretched once at once, since stretched as it is blended
    // it takes the software renderer's slowest path in every frame; one laid over what is under it costs
    // less stretched as it is drawn than stretched into a picture of its own, until the time to spare does.
    const bool ownSize = stamp.toStage.m[0] == 1 && stamp.toStage.m[4] == 1 && stamp.toStage.upright();
    if (ownSize && !stamp.halo) {
        if (SDL_Texture* copied = textures_->stretched(picture, !hidesAll)) texture = copied;
    }
    SDL_SetTextureBlendMode(texture, stamp.additive ? SDL_BLENDMODE_ADD
                                     : hidesAll     ? SDL_BLENDMODE_NONE
                                                    : SDL_BLENDMODE_BLEND);
    const auto flat = stamp.halo ? std::nullopt : textures_->flat(picture);
    if (flat && toTarget.upright()) {
        // A few pixels of one colour stretched over the screen are the slowest way to fill it.
        const auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); };
        const SDL_Rect to = inPixels(toTarget(box));
        SDL_SetRenderDrawBlendMode(&renderer_, stamp.additive ? SDL_BLENDMODE_ADD
                                               : hidesAll     ? SDL_BLENDMODE_NONE
                                                              : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer_, times(flat->r, colour.r), times(flat->g, colour.g),
                               times(flat->b, colour.b), times(flat->a, colour.a));
        SDL_RenderFillRect(&renderer_, &to);
    } else if (toTarget.upright()) {
        if (stamp.additive || hidesAll || !blendFaded(*texture, toTarget(box), colour)) {
            drawUpright(*texture, toTarget(box), colour);
        }
    } else {
        drawWarped(*texture, box, toTarget, colour);
    }
    return true;
}

void Painter::drawUpright(SDL_Texture& picture, const Rect& box, SDL_Color colour) {
    const SDL_Rect to = inPixels(box);
    SDL_SetTextureColorMod(&picture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(&picture, colour.a);
    int width = 0, height = 0;
    SDL_QueryTexture(&picture, nullptr, nullptr, &width, &height);
    if (to.w == width && to.h == height) {
        SDL_RenderCopy(&renderer_, &picture, nullptr, &to);
        return;
    }
    SDL_Rect shown = to;
    if (!drawable(shown)) return;  // none of it shows
    const SDL_Rect target = whole();
    SDL_Rect onTarget{};
    SDL_IntersectRect(&to, &target, &onTarget);
    // A picture stored a few texels wide and blown up past the screen, such as a glow, is drawn from a copy
    // stretched finer, so that the texels handed on round the part that shows reach little beyond it.
    constexpr float widestTexel = 16;
    constexpr int mostTexels = 512, mostTimes = 8;
    const bool blownUp = box.w > widestTexel * static_cast<float>(width) &&
                         box.h > widestTexel * static_cast<float>(height);
    const int times = std::min(mostTimes, mostTexels / std::max(width, height));
    SDL_Texture* texture = &picture;
    if (blownUp && times >= 2 && !SDL_RectEquals(&onTarget, &to)) {
        if (SDL_Texture* finer = stretchedFiner(picture, times)) {
            texture = finer;
            width *= times;
            height *= times;
        }
    }
    SDL_Rect from{0, 0, width, height};
    SDL_FRect onto{static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w),
                   static_cast<float>(to.h)};
    // The software renderer stretches all of a picture before it cuts off what lies outside the target,
    // which for a small glow blown up past the screen is many times the screen. So only the texels that show
    // are handed on, with one more on each side for the filter. A picture blown up is cut to what is painted
    // over, too: where it is cut it is sampled a little off, which shows nowhere in a gradient that soft.
    const SDL_Rect cut = blownUp ? shown : onTarget;
    if (!SDL_RectEquals(&cut, &to)) {
        const float across = box.w / static_cast<float>(width), down = box.h / static_cast<float>(height);
        const auto texels = [](float from, float to, float size, int count) {
            const int first = std::max(0, static_cast<int>(std::floor(from / size)) - 1);
            const int last = std::min(count, static_cast<int>(std::ceil(to / size)) + 1);
            return std::pair{first, last};
        };
        const auto [left, right] = texels(static_cast<float>(cut.x) - box.x,
                                          static_cast<float>(cut.x + cut.w) - box.x, across, width);
        const auto [top, bottom] = texels(static_cast<float>(cut.y) - box.y,
                                          static_cast<float>(cut.y + cut.h) - box.y, down, height);
        if (left >= right || top >= bottom) return;
        from = {left, top, right - left, bottom - top};
        onto = {box.x + static_cast<float>(left) * across, box.y + static_cast<float>(top) * down,
                static_cast<float>(from.w) * across, static_cast<float>(from.h) * down};
    }
    if (!blendStretched(*texture, from, onto)) SDL_RenderCopyF(&renderer_, texture, &from, &onto);
}

SDL_Texture* Painter::copyOf(SDL_Texture& texture, int kind, SDL_Point size,
                             const std::function<bool(SDL_Texture& made)>& make) {
    if (SDL_GetTextureUserData(&texture) != &copies_) {
        // A texture made where one that was copied lay is another picture: what was copied of that one goes.
        std::erase_if(copies_, [&](const Copy& other) { return other.of == &texture; });
        SDL_SetTextureUserData(&texture, &copies_);
    }
    auto found = std::ranges::find_if(
        copies_, [&](const Copy& other) { return other.of == &texture && other.kind == kind; });
    const Look look = lookOf(texture);
    if (found == copies_.end()) {
        Uint32 format = 0;
        SDL_QueryTexture(&texture, &format, nullptr, nullptr, nullptr);
        Owned<SDL_Texture> made(
            SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!made) return nullptr;
        give(texture, Look{});  // copied as it is
        const bool done = make(*made);
        give(texture, look);
        if (!done) return nullptr;
        SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
        copies_.push_back({.of = &texture, .kind = kind, .texture = std::move(made)});
        found = std::prev(copies_.end());
    }
    found->used = true;
    give(*found->texture, look);
    return found->texture.get();
}

SDL_Texture* Painter::mirrored(SDL_Texture& texture, int flip) {
    int width = 0, height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    return copyOf(texture, flip, {width, height}, [&](SDL_Texture& made) {
        // Mirrored as it is copied, it would be turned pixel by pixel by the software renderer's slowest
        // path; its pixels are read back and mirrored in memory instead.
        Uint32 format = 0;
        SDL_QueryTexture(&made, &format, nullptr, nullptr, nullptr);
        std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        {
            const DrawingOn drawing(renderer_, made);
            SDL_RenderCopy(&renderer_, &texture, nullptr, nullptr);
            if (SDL_RenderReadPixels(&renderer_, nullptr, format, pixels.data(), width * 4) != 0) return false;
        }
        const auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
        if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
            for (int y = 0; y < height; ++y) std::reverse(row(y), row(y + 1));
        }
        if ((flip & SDL_FLIP_VERTICAL) != 0) {
            for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
        }
        return SDL_UpdateTexture(&made, nullptr, pixels.data(), width * 4) == 0;
    });
}

SDL_Texture* Painter::stretchedFiner(SDL_Texture& texture, int times) {
    int width = 0, height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    return copyOf(texture, finer, {width * times, height * times}, [&](SDL_Texture& made) {
        const DrawingOn drawing(renderer_, made);
        return SDL_RenderCopy(&renderer_, &texture, nullptr, nullptr) == 0;
    });
}

bool Painter::blendStretched(SDL_Texture& texture, const SDL_Rect& from, const SDL_FRect& onto) {
    // The software renderer blends a stretched picture by stretching it onto a picture that it makes for the
    // purpose and lets go at once, several megabytes a frame for a glow over the screen. Stretched onto a
    // scratch picture kept from frame to frame, it is blended whole in the same way.
    const SDL_Color colour = lookOf(texture).colour;
    // The copy covers its bounds, rounded out to whole pixels, but for a rim that its rounding leaves.
    constexpr int rim = 3;
    return blendOnScratch(texture, onto, colour,
                          [&](SDL_Point corner) {
                              const SDL_FRect shifted{onto.x - static_cast<float>(corner.x),
                                                      onto.y - static_cast<float>(corner.y), onto.w, onto.h};
                              SDL_RenderCopyF(&renderer_, &texture, &from, &shifted);
                          },
                          {.rim = rim});
}

bool Painter::blendOnScratch(SDL_Texture& texture, const SDL_FRect& bounds, SDL_Color colour,
                             const std::function<void(SDL_Point corner)>& lay, Laying laying) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(&texture, &blend);
    if (blend == SDL_BLENDMODE_NONE || !software()) return false;
    const auto low = [](float value) { return static_cast<int>(std::floor(value)); };
    const auto high = [](float value) { return static_cast<int>(std::ceil(value)); };
    const SDL_Rect whole{low(bounds.x), low(bounds.y), high(bounds.x + bounds.w) - low(bounds.x),
                         high(bounds.y + bounds.h) - low(bounds.y)};
    SDL_Rect area = whole;
    if (!drawable(area)) return true;  // none of it shows
    if ((laying.pieces == 1 && shownPixels(whole) < fewestPixels) || whole.w * whole.h > mostPixels)
        return false;
    return blendThroughScratch(
        texture, whole, area, colour,
        [&] {
            SDL_SetTextureColorMod(&texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(&texture, 255);
            lay({whole.x, whole.y});
        },
        laying.rim);
}

bool Painter::blendThroughScratch(SDL_Texture& texture, const SDL_Rect& whole, const SDL_Rect& area,
                                  SDL_Color colour, const std::function<void()>& copy,
                                  std::optional<int> rim) {
    SDL_Texture* const scratch = turned_.sized(renderer_, whole.w, whole.h);
    if (!scratch) return false;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(&texture, &blend);
    {
        const DrawingOn drawing(renderer_, *scratch);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
        if (rim && 2 * *rim < std::min(whole.w, whole.h)) {
            const int edge = *rim;
            const std::array<SDL_Rect, 4> edges{SDL_Rect{0, 0, whole.w, edge},
                                                SDL_Rect{0, whole.h - edge, whole.w, edge},
                                                SDL_Rect{0, edge, edge, whole.h - 2 * edge},
                                                SDL_Rect{whole.w - edge, edge, edge, whole.h - 2 * edge}};
            SDL_RenderFillRects(&renderer_, edges.data(), static_cast<int>(edges.size()));
        } else {
            const SDL_Rect used{0, 0, whole.w, whole.h};
            SDL_RenderFillRect(&renderer_, &used);
        }
        SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
        copy();
        SDL_SetTextureBlendMode(&texture, blend);
    }
    give(*scratch, {blend, colour});
    const SDL_Rect shown{area.x - whole.x, area.y - whole.y, area.w, area.h};
    SDL_RenderCopy(&renderer_, scratch, &shown, &area);
    return true;
}

bool Painter::blendFaded(SDL_Texture& texture, const Rect& box, SDL_Color colour) {
    // The software renderer blends a faded picture that has a transparency of its own, such as the view of
    // the way out fading in over the last room, several times slower than an unfaded one or a faded opaque
    // one. Blending it unfaded and laying back over it what lay under it, faded by the rest, comes to the
    // same: under * (1 - a * s) + picture * a * s, for the fade a and the picture's own opacity s.
    if (colour.a == 255 || colour.r != 255 || colour.g != 255 || colour.b != 255 || !software()) return false;
    Uint32 format = 0;
    SDL_QueryTexture(&texture, &format, nullptr, nullptr, nullptr);
    // Without a transparency of its own it fades quickly as it is, and blended unfaded it would be slow.
    if (!SDL_ISPIXELFORMAT_ALPHA(format)) return false;
    SDL_Rect area = inPixels(box);
    if (!drawable(area)) return true;  // none of it shows
    if (shownPixels(inPixels(box)) < fewestPixels) return false;
    SDL_Texture* const under = under_.sized(renderer_, area.w, area.h);
    if (!under) return false;
    const SDL_Rect kept{0, 0, area.w, area.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(under, &kept, &pixels, &pitch) != 0) return false;
    const bool read = SDL_RenderReadPixels(&renderer_, &area, SDL_PIXELFORMAT_RGB888, pixels, pitch) == 0;
    SDL_UnlockTexture(under);
    if (!read) return false;
    drawUpright(texture, box, {255, 255, 255, 255});
    SDL_SetTextureBlendMode(under, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(under, static_cast<Uint8>(255 - colour.a));
    SDL_RenderCopy(&renderer_, under, &kept, &area);
    return true;
}

bool Painter::drawable(SDL_Rect& area) const {
    SDL_Rect bounds{};
    SDL_RenderGetClipRect(&renderer_, &bounds);
    if (SDL_RectEmpty(&bounds)) bounds = whole();
    return SDL_IntersectRect(&area, &bounds, &area) == SDL_TRUE;
}

int Painter::shownPixels(SDL_Rect area) const {
    const SDL_Rect target = whole();
    return SDL_IntersectRect(&area, &window_, &area) && SDL_IntersectRect(&area, &target, &area)
               ? area.w * area.h
               : 0;
}

SDL_Rect Painter::whole() const {
    const SDL_Point size = outputSize(renderer_);
    return {0, 0, size.x, size.y};
}

bool Painter::software() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::drawWarped(SDL_Texture& texture, const Rect& box, const Matrix& toTarget, SDL_Color colour) {
    if (drawInStrips(texture, box, toTarget, colour)) return;
    // Triangles are mapped without perspective, so a swinging door is cut into many.
    const int cuts = std::abs(toTarget.m[6]) + std::abs(toTarget.m[7]) > 1e-7F ? 8 : 1;
    std::vector<SDL_Vertex> corners;
    std::vector<int> triangles;
    for (int row = 0; row <= cuts; ++row) {
        for (int column = 0; column <= cuts; ++column) {
            const SDL_FPoint part{static_cast<float>(column) / cuts, static_cast<float>(row) / cuts};
            const Point at = toTarget(Point{box.x + box.w * part.x, box.y + box.h * part.y});
            const int here = static_cast<int>(corners.size()), above = here - cuts - 1;
            corners.push_back({{at.x, at.y}, colour, part});
            if (row > 0 && column > 0) {
                triangles.insert(triangles.end(), {above - 1, above, here, above - 1, here, here - 1});
            }
        }
    }
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(&texture, 255);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(&texture, &blend);
    if (blend != SDL_BLENDMODE_NONE && blendMapped(texture, corners, triangles, colour)) return;
    SDL_RenderGeometry(&renderer_, &texture, corners.data(), static_cast<int>(corners.size()),
                       triangles.data(), static_cast<int>(triangles.size()));
}

bool Painter::blendMapped(SDL_Texture& texture, std::vector<SDL_Vertex>& corners,
                          const std::vector<int>& triangles, SDL_Color colour) {
    // The software renderer blends a mapped triangle several times slower than it copies one, and copies a
    // tinted or faded one slower again, and blends a picture in one piece faster still. So the triangles are
    // copied as they are onto a clear scratch picture, which is then blended where they lie, tinted and
    // faded.
    if (!software()) return false;
    SDL_FPoint low = corners.front().position, high = low;
    for (const SDL_Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
    SDL_Rect area{whole(low.x), whole(low.y), whole(high.x) + 1 - whole(low.x),
                  whole(high.y) + 1 - whole(low.y)};
    if (!drawable(area)) return true;  // none of it shows
    return blendThroughScratch(texture, area, area, colour, [&] {
        for (SDL_Vertex& corner : corners) {
            corner.position.x -= static_cast<float>(area.x);
            corner.position.y -= static_cast<float>(area.y);
            corner.color = {255, 255, 255, 255};
        }
        SDL_RenderGeometry(&renderer_, &texture, corners.data(), static_cast<int>(corners.size()),
                           triangles.data(), static_cast<int>(triangles.size()));
    });
}

bool Painter::drawInStrips(SDL_Texture& texture, const Rect& box, const Matrix& toTarget, SDL_Color colour) {
    // A picture turning about an upright axis, such as a door on its hinges, keeps each column of its pixels
    // straight and upright, and one turning about a level axis, such as a lid, keeps each row level. Such a
    // picture is drawn as narrow strips, each stretched plainly, which the software renderer does several
    // times faster than it maps triangles.
    constexpr float level = 1e-4F;
    const auto& m = toTarget.m;
    const bool columns = std::abs(m[1]) <= level && std::abs(m[7]) <= level;
    if (!columns && (std::abs(m[3]) > level || std::abs(m[6]) > level)) return false;
    int width = 0, height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    const int texels = columns ? width : height;  // along the run of strips
    // Where a point of the picture lands: `along` the run of strips and `across` them, each from 0 to 1.
    const auto at = [&](float along, float across) {
        return toTarget(columns ? Point{box.x + box.w * along, box.y + box.h * across}
                                : Point{box.x + box.w * across, box.y + box.h * along});
    };
    const auto run = [columns](Point p) { return columns ? p.x : p.y; };
    const auto side = [columns](Point p) { return columns ? p.y : p.x; };
    const float start = run(at(0, 0)), end = run(at(1, 0));
    // Without perspective one strip is the whole picture.
    constexpr float stripPixels = 4;
    const bool foreshortened = std::abs(columns ? m[6] : m[7]) > level * level;
    const int strips =
        foreshortened
            ? std::clamp(static_cast<int>(std::ceil(std::abs(end - start) / stripPixels)), 1, texels)
            : 1;
    const auto alongFlip = columns ? SDL_FLIP_HORIZONTAL : SDL_FLIP_VERTICAL;
    const auto acrossFlip = columns ? SDL_FLIP_VERTICAL : SDL_FLIP_HORIZONTAL;
    // Strips meet on whole pixels, so that none is drawn twice or left out. They are laid `shift` pixels
    // back.
    const auto lay = [&](SDL_Point shift) {
        int from = 0;
        int onto = static_cast<int>(std::lround(start));
        for (int strip = 1; strip <= strips; ++strip) {
            const int to = static_cast<int>(std::lround(static_cast<double>(texels) * strip / strips));
            const int ends = static_cast<int>(
                std::lround(run(at(static_cast<float>(to) / static_cast<float>(texels), 0))));
            if (to == from || ends == onto) continue;  // narrower than a pixel: it joins the next
            const float middle =
                (static_cast<float>(from) + static_cast<float>(to)) / 2 / static_cast<float>(texels);
            const float near = side(at(middle, 0)), far = side(at(middle, 1));
            const auto [low, high] = std::minmax(onto, ends);
            const auto [top, bottom] = std::minmax(near, far);
            const auto length = static_cast<float>(high - low);
            const SDL_Rect part =
                columns ? SDL_Rect{from, 0, to - from, height} : SDL_Rect{0, from, width, to - from};
            SDL_FRect place = columns ? SDL_FRect{static_cast<float>(low), top, length, bottom - top}
                                      : SDL_FRect{top, static_cast<float>(low), bottom - top, length};
            place.x -= static_cast<float>(shift.x);
            place.y -= static_cast<float>(shift.y);
            const int flip = (ends < onto ? alongFlip : 0) | (far < near ? acrossFlip : 0);
            if (flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(&renderer_, &texture, &part, &place);
            } else if (SDL_Texture* back = mirrored(texture, flip)) {
                // The part of the mirrored picture that holds this strip.
                SDL_Rect mirroredPart = part;
                if ((flip & SDL_FLIP_HORIZONTAL) != 0) mirroredPart.x = width - part.x - part.w;
                if ((flip & SDL_FLIP_VERTICAL) != 0) mirroredPart.y = height - part.y - part.h;
                SDL_RenderCopyF(&renderer_, back, &mirroredPart, &place);
            } else {
                SDL_RenderCopyExF(&renderer_, &texture, &part, &place, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            }
            from = to;
            onto = ends;
        }
    };
    // Stretched and blended at once, each strip would take the software renderer's slow path: the strips are
    // laid unblended on the scratch picture, which is blended whole.
    const Point corners[] = {at(0, 0), at(1, 0), at(0, 1), at(1, 1)};
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [upper, lower] = std::ranges::minmax(corners, {}, &Point::y);
    if (blendOnScratch(texture, {left.x, upper.y, right.x - left.x, lower.y - upper.y}, colour, lay,
                       {.pieces = strips}))
        return true;
    SDL_SetTextureColorMod(&texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(&texture, colour.a);
    lay({0, 0});
    return true;
}

}  // namespace mg::sdl
