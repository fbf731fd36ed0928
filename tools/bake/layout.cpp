/*
 * Walks expanded scenes and turns each into a tree of drafts, with flat lists of sprites and views
 * beside it. `Builder` recurses through add(), which gathers still drawing as layers in the
 * current `Open` node and appends a child wherever a part begins. flush() turns the gathered
 * layers into one sprite; it has to run before a child is appended and at a node's end, or drawing
 * would be lost or change its order. `Context` carries transform, scale, light and enclosing
 * groups down by value, so a child's changes do not reach its siblings. Views are walked as
 * close-up scenes and usually again in the room.
 */
#include "bake/layout.h"

#include <utility>

#include "bake/motion.h"
#include "platform/node.h"

namespace mg::bake {
namespace {

// Any of these makes an element a node. isNode() asks only whether the attribute is there, so
// hidden="false" counts as well.
constexpr std::array nodeAttributes{"name",   "frames", "on",    "area",      "window",
                                    "hidden", "cover",  "unlit", "oversample"};
// These do not reach the wrapper tags that inside() writes, and apart from blend="add" they do not
// make a node. `transform` has to be left out because `toNode` already includes it; written again,
// it would apply twice.
constexpr std::array otherOwnAttributes{"label", "covers", "loop", "only", "inner", "blend", "transform"};

/// A group that something lies in, as far as it changes that thing's look.
struct Wrapper {
    // Every attribute has a space before it, and addStill() relies on that when it searches for "
    // filter=".
    std::string attributes;
    std::optional<Matrix> space;  ///< for a filter, clip or mask: the group's units in those of the node
};

// What a subtree inherits. A sprite's coordinates times `reduce` are stage units, and adding
// `origin` then gives the place on the stage.
struct Context {
    std::string scene;
    Matrix toNode;     ///< the units here, in those in which the node's sprites are rasterised
    float reduce = 1;  ///< those, in stage units
    Point origin;      ///< of the node, on the stage
    std::vector<Wrapper> wrappers;
    // Null where nothing is to be lit.
    std::shared_ptr<const Lighting> lighting;
    // The frame count of the nearest enclosing node that has frames, or 0.
    int frames = 0;
    bool closeUp = false, sceneRoot = false;
    /// Nothing of a close-up that it lies in moves, so no more of it than lies on the stage can show. (Only a
    /// puzzle moves parts of a close-up as it is played, and those lie on the stage.)
    bool still = false;
};

bool is(pugi::xml_node element, std::string_view tag) {
    return element.name() == tag;
}

bool flagged(pugi::xml_node element, const char* name) {
    return element.attribute(name).as_bool();
}

bool isNode(pugi::xml_node element) {
    return is(element, "view") || is(element, "number") || is(element, "copy") ||
           element.attribute("blend").value() == std::string("add") ||
           std::ranges::any_of(nodeAttributes,
                               [&](const char* name) { return !element.attribute(name).empty(); }) ||
           element.find_child([](pugi::xml_node child) { return isMotion(child.name()); });
}

/// The element's placing, unless it is written in a way that only the rasteriser understands.
std::optional<Matrix> placing(pugi::xml_node element) {
    const std::string_view text = element.attribute("transform").value();
    if (text.empty()) return Matrix{};
    // Without a closing bracket find() gives npos, and npos + 1 is 0, which differs from the size
    // of any text that gets here. A list of several transforms fails too, as its first bracket is
    // not the last character.
    if (!text.starts_with("matrix(") || text.find(')') + 1 != text.size()) return std::nullopt;
    const auto v = numbers(text.substr(7, text.size() - 8));
    // SVG lists a matrix by columns and `Matrix` takes rows: "matrix(1 0 0 1 5 6)" becomes 1 0 5,
    // 0 1 6, 0 0 1. Fewer than six numbers make at() throw.
    return Matrix{{v.at(0), v.at(2), v.at(4), v.at(1), v.at(3), v.at(5), 0, 0, 1}};
}

cairo_operator_t blendOf(pugi::xml_node element) {
    // "add" is plain OVER here because such an element is a node, and part() marks its art as
    // additive instead.
    const std::map<std::string, cairo_operator_t> blends{{"", CAIRO_OPERATOR_OVER},
                                                         {"add", CAIRO_OPERATOR_OVER},
                                                         {"multiply", CAIRO_OPERATOR_MULTIPLY},
                                                         {"screen", CAIRO_OPERATOR_SCREEN},
                                                         {"overlay", CAIRO_OPERATOR_OVERLAY},
                                                         {"atop", CAIRO_OPERATOR_ATOP}};
    const auto found = blends.find(element.attribute("blend").value());
    if (found == blends.end()) throw std::runtime_error("a blend is add, multiply, screen, overlay or atop");
    return found->second;
}

/// Whether drawing the group's children one at a time gives the same picture, and saves anything.
bool worthSplitting(pugi::xml_node group) {
    // These act on the group's finished picture, so giving them to each child alone would look
    // different where children overlap. A clip or mask does not stand in the way, since inside()
    // repeats it round each child.
    const bool whole = group.attribute("filter") || group.attribute("opacity") || group.attribute("blend");
    return is(group, "g") && !whole && placing(group) &&
           group.find_node([](pugi::xml_node n) { return n.attribute("filter") || n.attribute("blend"); });
}

// Makes the group a wrapper for whatever is drawn in it. The group's own transform must already be
// in `context.toNode`, because that is stored as the space in which its filter, clip or mask is
// measured. A group with nothing but attributes of the baker's own adds no wrapper.
Context inside(pugi::xml_node group, Context context) {
    std::string attributes;
    for (const pugi::xml_attribute attribute : group.attributes()) {
        const auto named = [&](std::string_view name) { return name == attribute.name(); };
        if (std::ranges::none_of(nodeAttributes, named) && std::ranges::none_of(otherOwnAttributes, named)) {
            attributes += std::string(" ") + attribute.name() + "=\"" + attribute.value() + '"';
        }
    }
    const bool spatial = group.attribute("filter") || group.attribute("clip-path") || group.attribute("mask");
    if (!attributes.empty()) {
        context.wrappers.push_back({attributes, spatial ? std::optional(context.toNode) : std::nullopt});
    }
    return context;
}

class Builder {
public:
    explicit Builder(const Definitions& definitions) : definitions_(definitions) {}

    // Moves the layout out, so a builder serves for one call, as the && demands.
    Layout build(const pugi::xml_document& scenes) && {
        for (const pugi::xml_node scene : scenes.children()) {
            Context context{
                .scene = scene.attribute("id").value(), .lighting = lightingOf(scene), .sceneRoot = true};
            try {
                addScene(context.scene, node(scene, {.label = scene.attribute("label").value()}, context));
            } catch (const std::runtime_error& error) {
                // Errors gather their place on the way out: one in a close-up ends with " in " and
                // the close-up, then " in " and the room.
                throw std::runtime_error(error.what() + (" in " + context.scene));
            }
        }
        return std::move(layout_);
    }

private:
    /// A node being filled, with the still drawing that has gathered since its last child.
    struct Open {
        Draft draft;
        Context context;
        std::vector<Layer> layers;
        bool lastIsPlain = false;
    };

    void addScene(const std::string& name, Draft scene) {
        scene.art.name = name;
        if (!layout_.scenes.emplace(name, std::move(scene)).second)
            throw std::runtime_error(name + " is drawn twice");
    }

    // Null when the scene has neither a light nor a glow. With a glow alone, `light` is an empty
    // node and the default ambient colour applies. The ambient rectangle comes first so that the
    // light shapes are drawn over it.
    std::shared_ptr<const Lighting> lightingOf(pugi::xml_node scene) const {
        const pugi::xml_node light = scene.child("light");
        if (!light && !scene.child("glow")) return nullptr;
        const auto content = [&](const char* tag, std::string svg) {
            for (const pugi::xml_node layer : scene.children(tag)) {
                for (const pugi::xml_node shape : layer.children()) svg += textOf(shape);
            }
            return definitions_.usedBy(svg) + svg;
        };
        const std::string ambient = light.attribute("ambient").as_string("#e4e4e4");
        return std::make_shared<Lighting>(
            content("light", "<rect width='800' height='480' fill='" + ambient + "'/>"), content("glow", ""));
    }

    Draft node(pugi::xml_node element, Art art, const Context& context) {
        Open open{{std::move(art)}, context};
        addChildren(element, context, open);
        // Drawing that follows the last child is still waiting in `open.layers` and would
        // otherwise be dropped.
        flush(open);
        return std::move(open.draft);
    }

    void addChildren(pugi::xml_node element, const Context& context, Open& open) {
        for (const pugi::xml_node child : element.children()) {
            if (!isMotion(child.name()) && !is(child, "light") && !is(child, "glow"))
                add(child, context, open);
        }
    }

    void add(pugi::xml_node element, Context context, Open& open) {
        if (const std::string_view only = element.attribute("only").value(); !only.empty()) {
            if (only != "room" && only != "close-up") throw std::runtime_error("only is room or close-up");
            // A view is walked once with `closeUp` set and once without, and this is where the two
            // pictures come to differ. Outside a view, only="room" is kept and only="close-up" is
            // left out.
            if ((only == "close-up") != context.closeUp) return;
        }
        if (is(element, "view")) return addView(element, context, open);
        // A descendant with `only` counts as a part too: the group must be opened up, or
        // addStill() would draw it whole and the choice above would never be made for that
        // descendant.
        const bool holdsParts =
            element.find_node([](pugi::xml_node n) { return isNode(n) || n.attribute("only"); });
        if (!isNode(element) && !holdsParts && !worthSplitting(element))
            return addStill(element, context, open);

        const auto placed = placing(element);
        if (!placed)
            throw std::runtime_error("what holds a part is placed by at, scale and rotate, not transform");
        context.toNode = context.toNode * *placed;
        // A group that merely holds parts makes no node. Its children go straight into the open
        // one, with the group's attributes wrapped round each.
        if (!isNode(element)) return addChildren(element, inside(element, context), open);
        // What was drawn before the part must lie behind it, so it becomes a sprite first.
        flush(open);
        open.draft.children.push_back(part(element, context));
    }

    // Adds one element to the open node's layers. The element's own blend goes to the layer, for
    // the compositor, while blends deeper down become CSS, as they act within the layer's picture.
    void addStill(pugi::xml_node element, const Context& context, Open& open) {
        pugi::xml_document copy;
        copy.append_copy(element).remove_attribute("blend");
        for (const auto& blended : copy.select_nodes("//*[@blend]")) {
            const std::string mode = blended.node().attribute("blend").value();
            blended.node().append_attribute("style") = ("mix-blend-mode:" + mode).c_str();
        }
        const std::string svg = wrapped(textOf(copy), context);
        const auto filtered = [](const Wrapper& wrapper) {
            return wrapper.attributes.find(" filter=") != std::string::npos;
        };
        // Neighbouring plain elements share a layer, so two plain shapes, a filtered one and
        // another plain one make three layers.
        const bool plain = !element.attribute("blend") && svg.find(" filter=") == std::string::npos;
        if (plain && open.lastIsPlain) {
            open.layers.back().svg += svg;
        } else if (std::ranges::any_of(context.wrappers, filtered) && joins(open, context)) {
            // A finish on a group that holds parts is for all that lies between two of them together.
            std::string& last = open.layers.back().svg;
            // Put inside the last layer's closing tags, so that the filter runs once over the
            // shapes together. This needs closing() to give exactly the tags that the layer ends
            // with.
            last.insert(last.size() - closing(context).size(), placedIn(textOf(copy), context));
        } else {
            open.layers.push_back({svg, blendOf(element)});
        }
        open.lastIsPlain = plain;
    }

    static std::string opening(const Context& context) {
        std::string tags;
        Matrix current;
        for (const auto& [attributes, space] : context.wrappers) {
            tags += "<g" + attributes;
            // Each transform is relative to the last wrapper that had a space, since the tags are
            // nested. With spaces scaled by 2 and then 6, the second tag gets a scale of 3.
            if (space)
                tags +=
                    " transform='" + matrixAttribute(std::exchange(current, *space).inverse() * *space) + "'";
            tags += '>';
        }
        return tags;
    }

    static std::string closing(const Context& context) {
        std::string tags;
        for (std::size_t i = 0; i < context.wrappers.size(); ++i) tags += "</g>";
        return tags;
    }

    // Adds what is left between the innermost wrapper's space and `toNode`. If that space is
    // scaled by 2 and `toNode` by 6, the drawing gets 3; with no space at all it gets the whole of
    // `toNode`.
    static std::string placedIn(const std::string& svg, const Context& context) {
        Matrix current;
        for (const Wrapper& wrapper : context.wrappers) current = wrapper.space.value_or(current);
        return "<g transform=\"" + matrixAttribute(current.inverse() * context.toNode) + "\">" + svg + "</g>";
    }

    static std::string wrapped(const std::string& svg, const Context& context) {
        return opening(context) + placedIn(svg, context) + closing(context);
    }

    // The tag from placedIn() is part of the test, so a layer with the same wrappers and a further
    // one inside does not match: a wrapper's tag begins with its attributes, and `transform` is
    // not among them.
    static bool joins(const Open& open, const Context& context) {
        return !open.layers.empty() &&
               open.layers.back().svg.starts_with(opening(context) + "<g transform=\"");
    }

    // Returns the sprite's index, which stays valid because sprites are only ever appended.
    std::size_t addSprite(std::vector<Layer> layers, const Context& context) {
        for (Layer& layer : layers) layer.svg.insert(0, definitions_.usedBy(layer.svg));
        std::optional<Rect> shows;
        // The stage's rectangle in the sprite's own units. With an origin of (400, 210) and a
        // `reduce` of 0.5, its corner is at (-800, -420). Other sprites get no such limit, as they
        // may be moved into sight.
        if (context.sceneRoot || (context.closeUp && context.still)) {
            const float perUnit = 1 / context.reduce;
            shows = Rect{-context.origin.x * perUnit, -context.origin.y * perUnit, stageRect.w * perUnit,
                         stageRect.h * perUnit};
        }
        layout_.sprites.push_back(
            {std::move(layers), context.reduce, context.sceneRoot, shows, context.lighting, context.origin});
        return layout_.sprites.size() - 1;
    }

    void flush(Open& open) {
        if (!open.layers.empty())
            open.draft.children.push_back(
                {.sprite = addSprite(std::exchange(open.layers, {}), open.context)});
        // Without this the next plain element would reach for the last of an empty list of layers.
        open.lastIsPlain = false;
    }

    /// Starts a node at the origin of the units here, and returns where that is in its parent.
    static Point rebase(Context& context, float oversample) {
        const Point at = context.toNode(Point{});
        // The wrappers' spaces must take the same shift as `toNode`, or filters and clips would
        // slide off the drawing. For a node at (100, 50) with an oversample of 2, (100, 50) moves
        // to zero, lengths double and `reduce` is halved, so the size on the stage is unchanged.
        const Matrix shift = Matrix::scaling(oversample, oversample) * Matrix::translation(at * -1);
        context.toNode = shift * context.toNode;
        for (Wrapper& wrapper : context.wrappers) {
            if (wrapper.space) wrapper.space = shift * *wrapper.space;
        }
        // Uses the parent's `reduce`, so it has to come before the division below.
        const Point inParent = at * context.reduce;
        context.origin = context.origin + inParent;
        context.reduce /= oversample;
        context.sceneRoot = false;
        return inParent;
    }

    // Builds the draft of one node. rebase() changes `context` while `art` is being initialised,
    // and everything below works in the new units.
    Draft part(pugi::xml_node element, Context context) {
        Art art{.name = element.attribute("name").value(),
                .label = element.attribute("label").value(),
                .covers = element.attribute("covers").value(),
                .at = rebase(context, element.attribute("oversample").as_float(1)),
                .frames = element.attribute("frames").as_int(),
                .loops = flagged(element, "loop"),
                .hidden = flagged(element, "hidden"),
                .cover = flagged(element, "cover"),
                .additive = element.attribute("blend").value() == std::string("add")};
        // From the element's units to stage units measured from the node's origin; the
        // oversampling cancels out.
        const Matrix toArt = Matrix::scaling(context.reduce, context.reduce) * context.toNode;
        // Read before the node's own frames take over below: `on` refers to the frames of what
        // encloses the node, while its poses use its own.
        if (const auto on = element.attribute("on")) art.present = framesIn(on.value(), context.frames);
        if (const auto area = element.attribute("area")) art.area = toArt(rect(area.value()));
        if (const auto window = element.attribute("window")) art.window = toArt(rect(window.value()));
        if (art.frames > 0) context.frames = art.frames;
        if (art.additive || flagged(element, "unlit")) context.lighting = nullptr;
        art.poses = posesOf(element, context.frames, toArt);
        // Has to be settled before the children are walked, so that their sprites are not cut to
        // the stage when this node can carry them about.
        if (std::ranges::any_of(art.poses, [](const Pose& pose) { return pose.matrix != Matrix{}; }))
            context.still = false;

        if (is(element, "g")) return node(element, std::move(art), inside(element, context));
        if (is(element, "copy")) {
            Draft copy = node(element, std::move(art), inside(element, context));
            copy.copyOf = element.attribute("of").value();
            return copy;
        }
        if (is(element, "number"))
            return numberField(element, std::move(art), inside(element, context), toArt);
        pugi::xml_document shape;
        // The transform is already in `toNode`, and would count twice if it stayed.
        shape.append_copy(element).remove_attribute("transform");
        return {.art = std::move(art), .sprite = addSprite({{wrapped(textOf(shape), context)}}, context)};
    }

    // Bakes ten sprites in the order 0 to 9, so a digit is its own index in `glyphs`. The advance
    // follows the horizontal scale: size 20 at scale 1 steps by 11.6.
    Draft numberField(pugi::xml_node element, Art art, const Context& context, const Matrix& toArt) {
        const float size = element.attribute("size").as_float(20);
        art.digits = Digits{.advance = size * 0.58F * toArt.m[0],
                            .anchor = element.attribute("anchor").as_float(0.5F)};
        Draft draft{std::move(art)};
        for (const char digit : std::string("0123456789")) {
            const std::string glyph = "<text font-family='Noto Serif' font-weight='bold' font-size='" +
                                      format(size) + "' y='" + format(size * 0.36) + "'>" + digit + "</text>";
            draft.glyphs.push_back(addSprite({{wrapped(glyph, context)}}, context));
        }
        return draft;
    }

    /// A view is drawn twice: large as a scene of its own, and small where it stands in the room.
    void addView(pugi::xml_node view, const Context& room, Open& open) {
        const std::string scene = view.attribute("scene").value();
        const float zoom = number(view.attribute("zoom").as_string("1")),
                    scale = number(view.attribute("scale").as_string("0.3"));
        // `offset` is measured from the room node's origin and `at` from the stage's. The node in
        // the room needs the first, the light and the view's matrix the second.
        const Point offset = room.toNode(point(view.attribute("at").as_string("400 210"))) * room.reduce;
        const Point at = room.origin + offset, origin = point(view.attribute("origin").as_string("400 210"));
        Context context{.scene = scene,
                        .toNode = Matrix::scaling(zoom, zoom),
                        .origin = origin,
                        .closeUp = true,
                        .still = true};
        if (room.lighting) context.lighting = std::make_shared<Lighting>(room.lighting->near(at));
        try {
            Draft closeUp{.art = {.label = view.attribute("label").value()}};
            closeUp.children.push_back(node(view, {.at = origin}, context));
            addScene(scene, std::move(closeUp));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(error.what() + (" in " + scene));
        }
        // Takes `at` in the room to `origin` in the close-up. With the default zoom 1 and scale
        // 0.3, a point 3 units to the right of `at` lands 10 to the right of `origin`.
        layout_.views.push_back({scene, room.scene,
                                 Matrix::translation(origin) * Matrix::scaling(zoom / scale, zoom / scale) *
                                     Matrix::translation(at * -1)});
        if (flagged(view, "apart")) return;

        flush(open);
        // The room's picture is rasterised at the close-up's zoom and shrunk by `reduce`. It
        // starts from a fresh context, so `closeUp` and `still` are off and the room's own light
        // applies.
        context = {.scene = scene,
                   .toNode = context.toNode,
                   .reduce = scale / zoom,
                   .origin = at,
                   .lighting = room.lighting};
        open.draft.children.push_back(node(view, {.name = scene, .at = offset, .copy = true}, context));
        // Without an area the hotspot takes its size from the object before it, so it must
        // directly follow the picture. The default name drops the scene's first three characters:
        // "abcdef" gives "clickdef".
        Draft hotspot{
            .art = {.name = view.attribute("hotspot").as_string(("click" + scene.substr(3)).c_str()),
                    .label = view.attribute("label").value(),
                    .covers = view.attribute("covers").value(),
                    .at = offset},
            .tapsLast = !view.attribute("area")};
        if (!hotspot.tapsLast) {
            hotspot.art.area =
                Matrix::scaling(scale, scale)(rect(view.attribute("area").value())).atLeast(fingertip);
        }
        if (hotspot.art.name != "none") open.draft.children.push_back(std::move(hotspot));
    }

    // Held by reference, so the definitions must outlive the builder.
    const Definitions& definitions_;
    Layout layout_;
};

}  // namespace

Layout layOut(const pugi::xml_document& scenes, const Definitions& definitions) {
    return Builder(definitions).build(scenes);
}

}  // namespace mg::bake
