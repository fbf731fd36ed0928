/*
 * Turns a layout of drafts and baked sprites into the finished scenes of a pack. Each draft
 * becomes a tree of art, with copies of whole scenes flattened to one picture; then each view gets
 * a blurred, darkened picture of its room, put beneath the parts of its scene. The flattened
 * scenes, backgrounds and photographs come from one painter, which composes the stamps of a
 * temporary stage at a chosen density. The scenes must all be made before the views, which look up
 * both room and scene by name.
 */
#include "bake/assembly.h"

#include "platform/blur.h"
#include "platform/stage.h"

namespace mg::bake {
namespace {

// Pixels per stage unit: 800 by 480 units become 320 by 192 pixels.
constexpr float backgroundDensity = 0.4F;
constexpr std::string_view vignette =
    "<radialGradient id='v' cy='.44' r='.72'><stop offset='.35' stop-opacity='.14'/>"
    "<stop offset='1' stop-color='#08040c' stop-opacity='.62'/></radialGradient>"
    "<rect width='800' height='480' fill='url(#v)'/>";

/// What may be gone by the time a neighbour is looked at must not linger in its background.
void hideItems(Node& node) {
    if (node.art().label == "item") node.setVisible(false);
    for (const auto& child : node.children()) hideItems(*child);
}

Image paint(const std::vector<Stamp>& stamps, const Matrix& view, float density) {
    const Matrix toPixels = Matrix::scaling(density, density);
    Image photo(toPixels(stageRect));
    for (const Stamp& stamp : stamps) {
        const Rect box = stamp.picture->box, seen = view(stamp.toStage(box).intersection(stamp.window));
        if (!seen.overlaps(stageRect)) continue;
        const Image image = Image::fromWebp(stamp.picture->image.bytes);
        // Maps image pixels onto the picture's box, whatever the resolution: 200 pixels across a
        // box 100 wide are scaled by 0.5.
        const Matrix fit =
            Matrix::translation({box.x, box.y}) * Matrix::scaling(box.w / image.width, box.h / image.height);
        // A view near the edge of its room looks past it, where the backdrop is mirrored.
        const bool backdrop = box == stageRect && &stamp == stamps.data();
        // Only the visible part is allocated, except for a backdrop, whose mirrored edges may fill
        // the whole photo.
        Image part(backdrop ? photo.box() : toPixels(seen.intersection(stageRect)));
        part.draw(image, toPixels * view * stamp.toStage * fit, CAIRO_OPERATOR_OVER, stamp.alpha,
                  backdrop ? CAIRO_EXTEND_REFLECT : CAIRO_EXTEND_NONE);
        photo.draw(part, {}, stamp.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    }
    return photo;
}

/// A digest of what the stamps draw and where.
std::string keyOf(const std::vector<Stamp>& stamps) {
    std::string made;
    for (const Stamp& stamp : stamps) {
        made += std::to_string(stamp.picture->image.id) + matrixAttribute(stamp.toStage) +
                format(stamp.alpha) + (stamp.additive ? "+" : "");
    }
    return digest(made);
}

struct Assembler {
    const Layout& layout;
    const Oven& oven;
    std::vector<std::optional<Picture>> pictures;

    /// A whole scene shown again, such as the room behind a level's title, is one picture of it as it is
    /// first seen with what the copy draws over it, over the black of the stage: so it costs what one
    /// backdrop costs to decode and to draw, where the scene's own parts would each be decoded and drawn.
    Picture flattened(const Draft& copy) const {
        if (!layout.scenes.contains(copy.copyOf))
            throw std::runtime_error("there is no scene " + copy.copyOf);
        Art whole{.children = {art(layout.scenes.at(copy.copyOf))}};
        for (const Draft& child : copy.children) whole.children.push_back(art(child));
        Stage stage;
        stage.root().add(whole);
        const std::vector<Stamp> stamps = stage.stamps();
        std::string bytes = oven.encoded(keyOf(stamps) + ".flat", [&] {
            Image photo = paint(stamps, {}, spriteDensity);
            // Cairo's pixels are premultiplied, so a clear one has zero colour, and filling its
            // alpha turns it black.
            for (std::uint32_t& pixel : photo.pixels) pixel |= 0xFF000000U;
            return photo;
        });
        return {Blob::of(std::move(bytes)), stageRect, {}, true};
    }

    Art art(const Draft& draft) const {
        Art made = draft.art;
        if (draft.sprite) made.picture = pictures[*draft.sprite];
        for (const std::size_t glyph : draft.glyphs) made.digits->glyphs.push_back(pictures[glyph].value());
        if (!draft.copyOf.empty()) {
            // flattened has already painted the children, so returning here keeps them from being
            // added twice.
            made.children.push_back({.picture = flattened(draft)});
            return made;
        }
        for (const Draft& child : draft.children) {
            Art next = art(child);
            if (child.tapsLast) {
                Stage stage;
                // Takes over the tap area of the sibling before it, moved into the child's own
                // coordinates: an area at x 120 for a child at x 100 starts at 20. There must be
                // an earlier sibling.
                next.area =
                    Matrix::translation(next.at * -1)(stage.root().add(made.children.back()).tapArea());
            }
            made.children.push_back(std::move(next));
        }
        return made;
    }
};

Picture background(const Art& room, const View& view, const Oven& oven) {
    Stage stage;
    Node& scene = stage.root().add(room);
    hideItems(scene);
    if (Node* subject = scene.find(view.scene)) subject->setVisible(false);
    const std::vector<Stamp> stamps = stage.stamps();

    // Only stamps within the view enter the key, so a change elsewhere in the room does not alter
    // it.
    std::vector<Stamp> seen;
    std::ranges::copy_if(stamps, std::back_inserter(seen), [&](const Stamp& stamp) {
        return view.roomToCloseUp(stamp.toStage(stamp.picture->box)).overlaps(stageRect);
    });
    std::string bytes =
        oven.cached(digest(matrixAttribute(view.roomToCloseUp) + keyOf(seen)) + ".background", [&] {
            Image photo = paint(stamps, view.roomToCloseUp, backgroundDensity);
            for (std::uint32_t& pixel : photo.pixels) pixel |= 0xFF000000U;
            // The order matters: the vignette goes on after the blur and stays as drawn.
            boxBlur(photo.pixels, photo.width, 2, 2);
            photo.drawSvg(std::string(vignette), backgroundDensity);
            return photo.webp(84);
        });
    return {Blob::of(std::move(bytes)), stageRect, {}, true};
}

}  // namespace

Pack assemble(const Layout& layout, const Oven& oven) {
    const Assembler assembler{layout, oven, oven.bake(layout.sprites)};
    Pack pack;
    for (const auto& [name, draft] : layout.scenes) pack.scenes[name] = assembler.art(draft);
    // Views are handled side by side. Each must have a scene of its own, and no view's room may be
    // another's scene, or one thread would read children while another inserts into them.
    inParallel(layout.views.size(), [&](std::size_t i) {
        const View& view = layout.views[i];
        std::vector<Art>& parts = pack.scenes.at(view.scene).children;
        parts.insert(parts.begin(), Art{.picture = background(pack.scenes.at(view.room), view, oven)});
    });
    return pack;
}

Image photograph(const Art& scene, float density) {
    Stage stage;
    const Node* frame = stage.root().add(scene).find("photo");
    const Image whole = paint(stage.stamps(), {}, density);
    // The box is in stage units and the picture in pixels, so it is scaled by density before
    // cropping: x 100 at density 2 is pixel 200.
    return frame ? whole.cropped(Matrix::scaling(density, density)(frame->bounds())) : whole;
}

}  // namespace mg::bake
