/*
 * Walks a level's rules to answer questions about them. A recursive visitor goes through the
 * effects in a scene's rows, and the list of offered items is built on it; the public visitor for
 * a scene then adds the effects of taking those items.
 */
#include "autoplay/reading.h"

namespace mg::autoplay {
namespace {

void forEachOwnEffect(const SceneRules& scene, const std::function<void(const Effect&)>& visit) {
    forEachEffect(scene.restores, visit);
    forEachEffect(scene.begins, visit);
    for (const Prop& prop : scene.props) {
        for (const Cue& cue : prop.cues) forEachEffect(cue.effects, visit);
    }
    for (const Tap& tap : scene.taps) forEachEffect(tap.effects, visit);
    for (const DropRule& drop : scene.drops) {
        forEachEffect(drop.effects, visit);
        forEachEffect(drop.then, visit);
    }
    for (const Puzzle& puzzle : scene.puzzles) forEachEffect(puzzle.opening, visit);
}

// Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name comes back.
std::string lastName(const std::string& path) {
    return path.substr(path.rfind('.') + 1);
}

}  // namespace

void forEachEffect(const Effects& effects, const std::function<void(const Effect&)>& visit) {
    for (const Effect& effect : effects) {
        visit(effect);
        if (const auto* choice = std::get_if<effect::When>(&effect.what)) {
            forEachEffect(choice->then, visit);
            forEachEffect(choice->otherwise, visit);
        }
    }
}

void forEachEffect(const Rules& rules, const SceneRules& scene,
                   const std::function<void(const Effect&)>& visit) {
    forEachOwnEffect(scene, visit);
    for (const Item item : offeredIn(scene)) forEachEffect(rules.worldItem(item).onTaken, visit);
}

Items offeredIn(const SceneRules& scene) {
    Items all;
    const auto add = [&](const Items& items) {
        for (const Item item : items) {
            if (!all.contains(item)) all.push_back(item);
        }
    };
    add(scene.offers);
    for (const Prop& prop : scene.props) add(prop.offers);
    // Must use the scene's own effects: the public overload calls offeredIn itself and would
    // recurse without end.
    forEachOwnEffect(scene, [&](const Effect& effect) {
        if (const auto* offer = std::get_if<effect::Offer>(&effect.what)) add(offer->items);
    });
    return all;
}

bool isDialLock(const Puzzle& puzzle) {
    const Codes codes = puzzle.mechanism->codes();
    // The size is checked first, so begin() is not read when there are no codes.
    return codes.size() == 1 && codes.begin()->second == puzzle.mechanism->frames(true);
}

const Prop* propNamed(const SceneRules& scene, const std::string& object) {
    auto prop = std::ranges::find(scene.props, object, &Prop::name);
    if (prop != scene.props.end()) return &*prop;
    // An exact name wins. Only then do last parts count, on either side: door matches a.door, and
    // a.door matches door.
    prop = std::ranges::find_if(scene.props, [&](const Prop& candidate) {
        return candidate.name == lastName(object) || lastName(candidate.name) == object;
    });
    return prop == scene.props.end() ? nullptr : &*prop;
}

}  // namespace mg::autoplay
