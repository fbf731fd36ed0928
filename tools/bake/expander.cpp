/*
 * Turns drawings made of things, loops, slots, icons and generated surfaces into plain SVG
 * elements. read keeps the nodes of things, materials, items and scenes for later but works out
 * file-level variables and definitions at once, so those see just what was read before them.
 * scenes sends each scene through expand, which tests conditions and passes the element to
 * expandElement to choose how it is expanded. A Place travels along with the scope, the dice and
 * the use whose content fills slots. Gradients, filters and clips go to Definitions instead of the
 * output, and usedBy gathers those a piece of SVG refers to.
 */
#include "bake/expander.h"

#include <set>
#include <sstream>

#include "bake/motion.h"
#include "bake/surfaces.h"
#include "platform/pack.h"

namespace mg::bake {
namespace {

// The underscore and the digest after it. usedBy cuts ids out of the text by this length, so it
// must change together with the length of the digest.
constexpr std::size_t idLength = 21;

bool among(std::string_view word, std::string_view words) {
    for (auto at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const auto end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
    }
    return false;
}

constexpr std::string_view definitionTags = "linearGradient radialGradient pattern clipPath mask filter";
constexpr std::string_view plainTags =
    "g path rect circle ellipse line polyline polygon text tspan textPath image stop "
    "scene view light glow number copy";
constexpr std::string_view conditions = "when unless is";
/// What may be said of any group, and so of any use of a thing.
constexpr std::string_view groupAttributes =
    "at scale rotate transform finish clip blend opacity fill fill-opacity stroke stroke-width "
    "stroke-opacity "
    "stroke-linecap stroke-linejoin mask clip-path filter seed name label covers frames loop on area window "
    "hidden "
    "cover unlit only oversample";

pugi::xml_document parse(const std::string& svg) {
    pugi::xml_document document;
    if (!document.load_string(svg.c_str()))
        throw std::runtime_error("a parameter holds a quote or a bracket");
    return document;
}

bool isFilterStep(std::string_view tag) {
    return tag.size() > 2 && tag.starts_with("fe") && std::isupper(tag[2]);
}

bool hasPlainSlot(pugi::xml_node thing) {
    return thing.find_node(
        [](pugi::xml_node n) { return n.name() == std::string("slot") && !n.attribute("name"); });
}

}  // namespace

std::string textOf(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::string Definitions::add(pugi::xml_node definition) {
    // The old id must go before the digest is taken, so that equal definitions under different
    // names share one entry. The caller's node is changed too and carries the new id afterwards.
    definition.remove_attribute("id");
    std::string id = '_' + digest(textOf(definition));
    definition.append_attribute("id") = id.c_str();
    byId_.try_emplace(id, textOf(definition));
    return id;
}

std::string Definitions::usedBy(std::string_view svg) const {
    std::set<std::string> ids;
    std::string used;
    // Works through the texts still to be searched, since one definition may refer to another. The
    // set of ids adds each definition once and so also ends circles of references. The views stay
    // good because they point into byId_, not into the growing result.
    for (std::vector<std::string_view> unread{svg}; !unread.empty();) {
        const std::string_view text = unread.back();
        unread.pop_back();
        for (auto at = text.find("#_"); at != std::string_view::npos; at = text.find("#_", at + 1)) {
            const auto [id, isNew] = ids.emplace(text.substr(at + 1, idLength));
            if (isNew) used += unread.emplace_back(byId_.at(*id));
        }
    }
    return "<defs>" + used + "</defs>";
}

void Expander::read(const std::filesystem::path& path) {
    // The nodes kept in things_, scenes_ and the other tables point into this document. A
    // std::list moves none of its earlier files when another is added.
    File& file = files_.emplace_back();
    file.path = path;
    file.text = readFile(path);
    if (const auto parsed = file.document.load_string(file.text.c_str()); !parsed) {
        const auto line = 1 + std::count(file.text.begin(), file.text.begin() + parsed.offset, '\n');
        throw std::runtime_error(path.string() + ':' + std::to_string(line) + ": " + parsed.description());
    }
    Dice dice(path.filename().string());
    for (const pugi::xml_node part : file.document.first_child().children()) {
        const std::string tag = part.name(), id = part.attribute("id").value();
        if (tag == "thing") {
            things_[id] = part;
        } else if (tag == "material") {
            materials_[id] = part;
        } else if (tag == "item") {
            declareItems(part, {globals_, dice});
        } else if (tag == "scene") {
            scenes_.push_back(part);
        } else if (tag == "let" || tag == "defs") {
            expand(part, {}, {globals_, dice});
        } else {
            throw std::runtime_error(whereIs(part) + tag + " must stand in a scene or a thing");
        }
    }
}

void Expander::declareItems(pugi::xml_node item, Place place) {
    for (const std::string& n : list(item.attribute("n").value())) {
        Scope scope(&globals_);
        scope.define("n", n);
        for (const std::string field : {"slot", "label"}) {
            if (!item.attribute(field.c_str()))
                throw std::runtime_error(whereIs(item) + "an item needs a " + field);
            globals_.define(std::string("item").append(n).append(1, '.').append(field),
                            value(item.attribute(field.c_str()), {scope, place.dice}));
        }
        // Must come before items_ is filled: while that is empty, the variable may not exist yet,
        // and reading it would throw.
        globals_.define("items", (items_.empty() ? "" : globals_["items"] + ' ') + n);
        items_[n] = item;
    }
}

pugi::xml_document Expander::scenes() {
    pugi::xml_document expanded;
    for (const pugi::xml_node scene : scenes_) {
        Dice dice(scene.attribute("id").value());
        expand(scene, expanded, {globals_, dice});
    }
    return expanded;
}

std::string Expander::whereIs(pugi::xml_node node) const {
    const auto file = std::ranges::find(files_, node.root(), [](const File& f) { return f.document.root(); });
    if (file == files_.end() || node.offset_debug() < 0) return "";
    const auto line = 1 + std::count(file->text.begin(), file->text.begin() + node.offset_debug(), '\n');
    return file->path.string() + ':' + std::to_string(line) + ": ";
}

std::string Expander::value(pugi::xml_attribute attribute, Place place) {
    return calculator_.interpolate(attribute.value(), place.scope, place.dice);
}

bool Expander::wanted(pugi::xml_node element, Place place) {
    const pugi::xml_attribute when = element.attribute("when"), unless = element.attribute("unless");
    if (!when && !unless) return true;
    const std::string test = value(when ? when : unless, place);
    const pugi::xml_attribute is = element.attribute("is");
    // Without is, empty text and 0 count as no. The comparison with when turns the answer round
    // for unless: with n at 3, unless="{n}" is="3" gives true == false, so the element is dropped.
    return (is ? test == value(is, place) : !test.empty() && test != "0") == static_cast<bool>(when);
}

void Expander::expandChildren(pugi::xml_node from, pugi::xml_node into, Place place) {
    // A let is seen by the siblings after it and by what they contain, and is gone when the parent
    // ends. The dice are shared, so the children continue one sequence.
    Scope inner(&place.scope);
    for (const pugi::xml_node child : from.children()) expand(child, into, {inner, place.dice, place.call});
}

void Expander::expand(pugi::xml_node from, pugi::xml_node into, Place place) {
    try {
        if (from.type() == pugi::node_pcdata) {
            into.append_child(pugi::node_pcdata)
                .set_value(calculator_.interpolate(from.value(), place.scope, place.dice).c_str());
        } else if (wanted(from, place)) {
            expandElement(from, into, place);
        }
    } catch (const std::runtime_error& error) {
        // Each level adds its own line on the way out, so the message lists the elements from the
        // innermost outwards.
        throw std::runtime_error(error.what() + ("\n  " + whereIs(from)) + from.name());
    }
}

// The order of the branches settles clashes of names: a thing called like a plain tag or a
// generator can be reached only through draw.
void Expander::expandElement(pugi::xml_node from, pugi::xml_node into, Place place) {
    const std::string tag = from.name();
    if (tag == "let") {
        for (const pugi::xml_attribute attribute : from.attributes()) {
            if (!among(attribute.name(), conditions))
                place.scope.define(attribute.name(), value(attribute, place));
        }
    } else if (tag == "defs") {
        for (const pugi::xml_node definition : from.children()) define(definition, place);
    } else if (among(tag, definitionTags)) {
        define(from, place);
    } else if (tag == "for") {
        expandLoop(from, into, place);
    } else if (tag == "slot") {
        expandSlot(from, into, place);
    } else if (tag == "icon") {
        expandIcon(from, into, place);
    } else if (isMotion(tag)) {
        while (into.attribute("inner")) into = into.parent();
        // Groups and elements made for a finish carry the attribute inner. The climb ends at the
        // group around them, which holds the transform, so the motion takes the finished picture
        // as a whole.
        open(from.name(), from, into, place);
    } else if (among(tag, plainTags) || isFilterStep(tag)) {
        expandChildren(from, open(from.name(), from, into, place), place);
    } else if (generatorFor(tag)) {
        expandSurface(from, into, place);
    } else {
        const std::string name = tag == "draw" ? value(from.attribute("thing"), place) : tag;
        if (!things_.contains(name)) throw std::runtime_error("no thing is named " + name);
        expandThing(things_[name], from, into, place);
    }
}

void Expander::define(pugi::xml_node definition, Place place) {
    pugi::xml_document made;
    expandChildren(definition, open(definition.name(), definition, made, place), place);
    // The written id must be read before add replaces it. The scope then maps that name, with its
    // #, to the new id, which is where resolve looks.
    const std::string name = '#' + std::string(made.first_child().attribute("id").value());
    place.scope.define(name, definitions_.add(made.first_child()));
}

void Expander::expandLoop(pugi::xml_node loop, pugi::xml_node into, Place place) {
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    // Includes the seed around the loop, so the same loop rolls differently in differently seeded
    // things. An expression cannot read a variable called (seed), as its names hold no brackets.
    std::string seed = textOf(loop) + (place.scope.find("(seed)") ? place.scope["(seed)"] : "");
    for (const pugi::xml_attribute attribute : loop.attributes()) {
        if (among(attribute.name(), conditions)) continue;
        lists.emplace_back(attribute.name(), list(value(attribute, place)));
    }
    // The first list sets the number of turns and the others go round: with i="1 2 3" and c="a b",
    // the third turn takes item 2 % 2 = 0 of c, which is a again. An empty first list means no
    // turns; a later one must not be empty, as its size is a divisor.
    for (std::size_t turn = 0; turn < lists.at(0).second.size(); ++turn) {
        Scope scope(&place.scope);
        for (const auto& [name, items] : lists) {
            if (items.empty()) throw std::runtime_error("the list " + name + " is empty");
            scope.define(name, items[turn % items.size()]);
        }
        // Each turn has its own dice, so that an edit elsewhere changes nothing here and bakes nothing again.
        scope.define("(seed)", seed = digest(seed));
        Dice dice(seed);
        expandChildren(loop, into, {scope, dice, place.call});
    }
}

void Expander::expandSlot(pugi::xml_node slot, pugi::xml_node into, Place place) {
    if (!place.call) throw std::runtime_error("a slot must stand in a thing");
    const pugi::xml_node use = place.call->use;
    // Content is worked out with the variables known where the use was written, not with those of
    // the thing. The slot's own attributes are added on top, so a thing can hand values to what
    // fills it.
    Scope scope(place.call->scope);
    for (const pugi::xml_attribute attribute : slot.attributes()) {
        if (!among(attribute.name(), "name when unless is"))
            scope.define(attribute.name(), value(attribute, place));
    }
    // A slot within the content belongs to the thing around the use, hence the outer call.
    const Place caller{scope, place.dice, place.call->outer};
    bool filled = false;
    for (const pugi::xml_node child : use.children()) {
        const bool named = child.name() == std::string("in");
        // An in without a slot attribute matches the plain slot, as both names read as empty. The
        // plain slot also takes loose children, except motions, which expandThing puts on the
        // group.
        if (named && slot.attribute("name").value() == std::string(child.attribute("slot").value())) {
            expandChildren(child, into, caller);
            filled = true;
        } else if (!named && !slot.attribute("name") && !isMotion(child.name())) {
            expand(child, into, caller);
            filled = true;
        }
    }
    // The slot's own children are the default, worked out inside the thing. An empty in counts as
    // filled and so blanks them.
    if (!filled) expandChildren(slot, into, place);
}

void Expander::expandThing(pugi::xml_node thing, pugi::xml_node use, pugi::xml_node into, Place place) {
    const auto isParameter = [&](const std::string& name) {
        return name == "thing" || thing.attribute(name.c_str());
    };
    const pugi::xml_node group = open("g", use, into, place, isParameter);
    Scope scope(&globals_);
    std::string seed = value(use.attribute("seed"), place) + value(use.attribute("at"), place);
    for (const pugi::xml_attribute parameter : thing.attributes()) {
        if (parameter.name() == std::string("id")) continue;
        const pugi::xml_attribute given = use.attribute(parameter.name());
        // A given value is worked out in the caller's scope. A default uses the thing's scope and
        // may refer to parameters declared before it.
        scope.define(parameter.name(), given ? value(given, place) : value(parameter, {scope, place.dice}));
        seed += scope[parameter.name()];
    }
    for (const pugi::xml_node part : use.children("in")) {
        const std::string slot = part.attribute("slot").value();
        const auto takesIt = [&](pugi::xml_node n) {
            return n.name() == std::string("slot") && n.attribute("name").value() == slot;
        };
        if (!thing.find_node(takesIt)) throw std::runtime_error("it has no slot named " + slot);
    }
    scope.define("(seed)", seed = digest(seed));
    Dice dice(seed);
    // Points at the caller's scope and lives on the stack, which suffices because it is used just
    // while expandChildren runs.
    const Call call{use, &place.scope, place.call};
    expandChildren(thing, group, {scope, dice, &call});

    Scope rest(&place.scope);
    for (const pugi::xml_node child : use.children()) {
        // Picks what no slot takes: motions, and loose children if the thing has no plain slot.
        // Those children follow the thing's own content and so are painted over it.
        if (isMotion(child.name()) || (child.name() != std::string("in") && !hasPlainSlot(thing))) {
            expand(child, group, {rest, place.dice, place.call});
        }
    }
}

void Expander::expandSurface(pugi::xml_node use, pugi::xml_node into, Place place) {
    const Generator& generator = *generatorFor(use.name());
    const pugi::xml_node group = open(
        "g", use, into, place, [&](const std::string& name) { return generator.defaults.contains(name); });
    Scope parameters;
    for (const auto& [name, fallback] : generator.defaults) {
        const pugi::xml_attribute given = use.attribute(name.c_str());
        parameters.define(name, given ? value(given, place) : fallback);
    }
    // The seed leaves the colours out, so that repainting a wall keeps its stones.
    std::string seed;
    for (const char* name : {"seed", "at", "quad", "points"}) seed += value(use.attribute(name), place);
    Dice dice(seed);
    // The generator's text is expanded like any drawing, so it may name materials. The parsed
    // document is a temporary that lasts until this statement ends, by which time the results are
    // in group.
    expandChildren(parse(generator.draw(parameters, dice)), group, place);
    expandChildren(use, group, place);
}

void Expander::expandIcon(pugi::xml_node use, pugi::xml_node into, Place place) {
    const std::string n = value(use.attribute("n"), place);
    if (!items_.contains(n)) throw std::runtime_error("there is no item " + n);
    const pugi::xml_node group =
        open("g", use, into, place, [](const std::string& name) { return name == "n"; });
    Scope scope(&globals_);
    scope.define("n", n);
    // The fixed seed gives an item the same rolls wherever it is shown.
    Dice dice("item");
    expandChildren(items_[n], group, {scope, dice});
    expandChildren(use, group, place);
}

pugi::xml_node Expander::open(const char* tag, pugi::xml_node from, pugi::xml_node into, Place place,
                              const std::function<bool(const std::string&)>& taken) {
    std::map<std::string, std::string> said;
    for (const pugi::xml_attribute attribute : from.attributes()) {
        const std::string name = attribute.name();
        if (among(name, conditions) || (taken && taken(name))) continue;
        // Catches misspelt parameters on things, surfaces and icons. Plain elements come without
        // `taken` and may carry any attribute.
        if (taken && !among(name, groupAttributes)) throw std::runtime_error("it has no parameter " + name);
        if (std::string text = value(attribute, place); !text.empty()) {
            said[name] = resolve(name, std::move(text), place.scope);
        }
    }
    const auto take = [&](const char* name, const char* fallback) {
        auto entry = said.extract(name);
        return entry ? entry.mapped() : fallback;
    };
    // Filter steps have SVG attributes of their own called scale and seed, as in feDisplacementMap
    // and feTurbulence, so these must stay as written.
    if (!isFilterStep(tag) && tag != std::string("view")) {
        const Point scale = point(take("scale", "1"));
        // Points are scaled first, then turned, then moved. A transform written in the drawing is
        // placed after this one in the text and so acts before all three.
        const Matrix placed = Matrix::translation(point(take("at", "0"))) *
                              Matrix::rotation(number(take("rotate", "0"))) *
                              Matrix::scaling(scale.x, scale.y);
        if (placed != Matrix{}) said["transform"].insert(0, matrixAttribute(placed));
        said.erase("seed");
    }
    if (const std::string outline = take("clip", ""); !outline.empty()) {
        const auto clip = parse("<clipPath><path clip-rule='evenodd' d='" + outline + "'/></clipPath>");
        said["clip-path"] = "url(#" + definitions_.add(clip.first_child()) + ')';
    }

    // The first finish is applied first, so it is the innermost; what the group as a whole does is outermost.
    const auto finishes = list(take("finish", ""));
    if (!finishes.empty()) {
        into = into.append_child("g");
        // Moves the group attributes to the outer group, where they act on the finished picture. A
        // filter stays on the element itself and so acts before the finishes, as does geometry
        // such as a path's d.
        for (const std::string& name : list(groupAttributes)) {
            if (name != "filter" && said.contains(name))
                into.append_attribute(name.c_str()) = take(name.c_str(), "").c_str();
        }
    }
    // Runs from last to first because each new group goes inside the one before. Spaces already
    // part the finishes, so a colon joins a finish to its arguments.
    for (auto finish = finishes.rbegin(); finish != finishes.rend(); ++finish) {
        std::string words = *finish;
        std::ranges::replace(words, ':', ' ');
        into = into.append_child("g");
        into.append_attribute("filter") = material(list(words)).c_str();
        into.append_attribute("inner") = said["inner"].assign("1").c_str();
    }
    pugi::xml_node element = into.append_child(tag);
    for (const auto& [name, text] : said) element.append_attribute(name.c_str()) = text.c_str();
    return element;
}

std::string Expander::resolve(const std::string& attribute, std::string text, const Scope& scope) {
    const bool paint = attribute == "fill" || attribute == "stroke";
    if (text.starts_with("url(#") && !text.starts_with("url(#_")) {
        // For url(#glow), ten characters long, this takes five from position 4, giving #glow, the
        // name under which define stored it.
        return "url(#" + scope[text.substr(4, text.size() - 5)] + ')';
    }
    if (attribute == "href" && text.starts_with('#')) return '#' + scope[text];
    // A paint word beyond these three is looked up as a local definition and then as a material,
    // even if it is a CSS colour such as red.
    if (!paint || !std::isalpha(text[0]) || among(text, "none white black") || text.starts_with("url"))
        return text;
    const std::string* local = scope.find('#' + text);
    return local ? "url(#" + *local + ')' : material(list(text));
}

std::string Expander::material(std::vector<std::string> words) {
    // Stays valid while material calls itself below, since std::map does not move its entries. An
    // entry left empty by an error is tried again next time.
    std::string& reference = mixed_[words];
    if (!reference.empty()) return reference;
    const auto recipe = materials_.find(words.at(0));
    if (recipe == materials_.end()) throw std::runtime_error("no material is named " + words[0]);

    Scope scope(&globals_);
    Dice dice(words[0]);
    std::string all;
    for (std::size_t i = 1; i < words.size(); ++i) all += words[i] + ' ';
    scope.define("arguments", all);
    std::size_t next = 1;
    for (const pugi::xml_attribute parameter : recipe->second.attributes()) {
        if (parameter.name() == std::string("id")) continue;
        // Words after the name fill the parameters in the order of their declaration. The rest
        // take their defaults, which may use earlier parameters.
        scope.define(parameter.name(), next < words.size() ? words[next++] : value(parameter, {scope, dice}));
    }
    if (const std::string* other = scope.find("like")) return reference = material(list(*other));
    // The recipe's first child must have no id: define then stores it under a bare #, the name
    // read on the next line.
    define(recipe->second.first_child(), {scope, dice});
    return reference = "url(#" + scope["#"] + ')';
}

}  // namespace mg::bake
