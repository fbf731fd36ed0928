// Questions that tools ask of a level's rules.
#pragma once

#include "runtime/rules.h"

namespace mg::autoplay {

/// Calls `visit` with each effect, and with those on both sides of every choice.
void forEachEffect(const Effects& effects, const std::function<void(const Effect&)>& visit);
/// The same for all the rows of a scene, and for what taking its items does.
void forEachEffect(const Rules& rules, const SceneRules& scene,
                   const std::function<void(const Effect&)>& visit);

/// The world items that the scene offers at one time or another.
Items offeredIn(const SceneRules& scene);
/// Whether it is a lock of dials, whose targets are then its solved frames.
bool isDialLock(const Puzzle& puzzle);
/// The prop that an effect means by `object`, if it is one.
const Prop* propNamed(const SceneRules& scene, const std::string& object);

}  // namespace mg::autoplay
