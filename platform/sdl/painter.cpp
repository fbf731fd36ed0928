#include "platform/sdl/painter.h"

namespace mg::sdl {
namespace {

SDL_Rect inPixels(const Rect& r) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(r.x), whole(r.y), whole(r.w), whole(r.h)};
}

Uint8 byte(float part) {
    return static_cast<Uint8>(std::lround(std::clamp(part, 0.0F, 1.0F) * 255));
}

/// Whether the stamp is drawn over what lies under it in place of it, wherever it is drawn.
bool hidesWhatIsUnder(const Stamp& stamp) {
    return stamp.picture->opaque && !stamp.halo && byte(stamp.alpha) == 255;
}

/// Whether nothing drawn before the stamp shows through it: it hides what is under it, adds no light, and is laid
/// over all of the stage.
bool coversStage(const Stamp& stamp) {
    return hidesWhatIsUnder(stamp) && !stamp.additive && stamp.toStage.upright() && stamp.window == stageRect &&
           stamp.toStage(stamp.picture->box).intersection(stageRect) == stageRect;
}

}  // namespace

Textures& Painter::textures() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Point density{static_cast<float>(width) / stageRect.w, static_cast<float>(height) / stageRect.h};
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
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    std::for_each(shows, stamps.end(), [this](const Stamp& stamp) { draw(stamp); });
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Painter::draw(const Stamp& stamp) {
    const Picture& picture = *stamp.picture;
    SDL_Texture* texture = stamp.halo ? textures_->halo(picture, *stamp.halo) : textures_->texture(picture);
    if (!texture) return;
    const float margin = stamp.halo ? stamp.halo->blur : 0;
    const Rect box{picture.box.x - margin, picture.box.y - margin, picture.box.w + 2 * margin,
                   picture.box.h + 2 * margin};

    const Matrix stretch = Matrix::scaling(textures_->density().x, textures_->density().y);
    const SDL_Rect window = inPixels(stretch(stamp.window));
    SDL_RenderSetClipRect(&renderer_, stamp.window == stageRect ? nullptr : &window);
    const SDL_Color colour{byte(stamp.shade), byte(stamp.shade), byte(stamp.shade), byte(stamp.alpha)};
    const bool hidesAll = hidesWhatIsUnder(stamp);
    const Matrix toTarget = stretch * stamp.toStage;
    // An opaque picture drawn at its own size in the layout but stored smaller is stretched once and then
    // copied; one that grows or shrinks as it moves is stretched as it is drawn.
    const bool ownSize = stamp.toStage.m[0] == 1 && stamp.toStage.m[4] == 1 && stamp.toStage.upright();
    if (hidesAll && ownSize) {
        if (SDL_Texture* copied = textures_->stretched(picture)) texture = copied;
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
        drawUpright(*texture, toTarget(box), colour);
    } else {
        drawWarped(*texture, box, toTarget, colour);
    }
}

void Painter::drawUpright(SDL_Texture& texture, const Rect& box, SDL_Color colour) {
    const SDL_Rect to = inPixels(box);
    SDL_SetTextureColorMod(&texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(&texture, colour.a);
    int width = 0, height = 0, outWidth = 0, outHeight = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    SDL_GetRendererOutputSize(&renderer_, &outWidth, &outHeight);
    const bool stretched = to.w != width || to.h != height;
    const bool runsOff = to.x < 0 || to.y < 0 || to.x + to.w > outWidth || to.y + to.h > outHeight;
    if (!stretched || !runsOff) {
        SDL_RenderCopy(&renderer_, &texture, nullptr, &to);
        return;
    }
    // The software renderer stretches all of a picture before it cuts off what lies outside, which for a
    // small glow blown up past the screen is many times the screen. So only the texels that show are handed
    // on, with one more on each side for the filter.
    const float across = box.w / static_cast<float>(width), down = box.h / static_cast<float>(height);
    const auto texels = [](float from, float to, float size, int count) {
        const int first = std::max(0, static_cast<int>(std::floor(from / size)) - 1);
        const int last = std::min(count, static_cast<int>(std::ceil(to / size)) + 1);
        return std::pair{first, last};
    };
    const auto [left, right] = texels(-box.x, static_cast<float>(outWidth) - box.x, across, width);
    const auto [top, bottom] = texels(-box.y, static_cast<float>(outHeight) - box.y, down, height);
    if (left >= right || top >= bottom) return;
    const SDL_Rect from{left, top, right - left, bottom - top};
    const SDL_FRect onto{box.x + static_cast<float>(left) * across, box.y + static_cast<float>(top) * down,
                         static_cast<float>(from.w) * across, static_cast<float>(from.h) * down};
    SDL_RenderCopyF(&renderer_, &texture, &from, &onto);
}

void Painter::drawWarped(SDL_Texture& texture, const Rect& box, const Matrix& toTarget, SDL_Color colour) {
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
    SDL_RenderGeometry(&renderer_, &texture, corners.data(), static_cast<int>(corners.size()),
                       triangles.data(), static_cast<int>(triangles.size()));
}

}  // namespace mg::sdl
