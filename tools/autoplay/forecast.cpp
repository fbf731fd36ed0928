/*
 * Works out what each permitted move would lead to by applying the level's rules to a copy of its
 * state. `Situation::of` reads that state from a running board, and `forecasts` goes through the
 * current scene's rules and rehearses every move that they allow from the same starting point. A
 * `Rehearsal` applies the move's effects, then steps the playing props frame by frame until they
 * rest. Effects may start props, change scene or run further effects, so the order in which flags,
 * items and cues change follows the rules closely. Props and puzzles are held as pointers into the
 * rules, which must therefore outlive the results.
 */
#include "autoplay/forecast.h"

#include "autoplay/reading.h"

namespace mg::autoplay {
namespace {

/// No chain of props in a level is anywhere near this long.
constexpr int mostTicks = 5000;

// The first match will do, because `enter` removes the old room's flag before it sets a new one.
std::optional<std::string> lastRoom(const Rules& rules, const Situation& now) {
    for (const auto& [name, scene] : rules.scenes) {
        if (scene.roomFlag && now.flags.contains(*scene.roomFlag)) return name;
    }
    return std::nullopt;
}

/// Runs effects on a situation as a scene would on the board.
class Rehearsal {
public:
    Rehearsal(const Rules& rules, Situation now) : rules_(rules), now_(std::move(now)) {}

    // Moves every playing prop on by one frame per tick. A prop played from frame 1 with its stop
    // at 4 enters 2, 3 and 4 and then drops out. If something never rests, the tick limit ends the
    // loop and the state reached so far is returned.
    Situation finish() {
        for (int tick = 0; !playing_.empty() && tick < mostTicks; ++tick) {
            // Walks over a copy, because a cue may start or stop props or change the scene. The
            // check below skips props that were stopped earlier in the same tick, which
            // `playing_[prop]` would otherwise put back.
            for (const auto& [prop, at] : std::map(playing_)) {
                if (playing_.contains(prop)) enterFrame(*prop, frame(++playing_[prop]));
            }
        }
        return now_;
    }

    // Going to the current scene or to an unknown name changes nothing.
    void enter(const std::string& name) {
        if (name == now_.scene || !rules_.scenes.contains(name)) return;
        const SceneRules& next = rules_.scenes.at(name);
        // A scene without a room flag leaves the old one set, and that is how `lastRoom` later
        // knows where closebtn leads.
        if (next.roomFlag) {
            if (const auto room = lastRoom(rules_, now_)) now_.flags.erase(*rules_.scenes.at(*room).roomFlag);
            now_.flags.insert(*next.roomFlag);
        }
        // The name must change before any effect runs, since `scene()` looks up props by it.
        now_.scene = name;
        now_.offered.clear();
        now_.open.clear();
        now_.puzzlesAtStart = true;
        playing_.clear();

        restoring_ = true;
        for (const Prop& prop : next.props) {
            // Searches backwards, so the last stage whose condition holds wins: if the first two
            // of three hold, the prop gets the second one's frame.
            const auto reached =
                std::find_if(prop.stages.rbegin(), prop.stages.rend(),
                             [this](const Restore& stage) { return now_.holds(stage.when); });
            if (reached != prop.stages.rend()) enterFrame(prop, reached->frame);
        }
        run(next.restores);
        // Restoring ends here so that `begins` can trigger every cue. The visit flag is set in
        // between, so restores still see the state before this visit and `begins` the state after
        // it.
        restoring_ = false;
        offer(next.offers);
        set(next.visit);
        run(next.begins);
    }

    // The flag is set first, so `openWhen` already sees it when choosing between the two
    // destinations.
    void follow(const Hotspot& hotspot) {
        set(hotspot.sets);
        enter(!hotspot.beyond.empty() && now_.holds(hotspot.openWhen) ? hotspot.beyond : hotspot.to);
    }

    // The bar item goes into `held`, but the counters go by the world item. The taken flag is set
    // before `onTaken` runs, so its conditions and offers can rely on it.
    void take(Item item) {
        const WorldItem world = rules_.worldItem(item);
        now_.offered.erase(item);
        now_.held.insert(world.fills.value());
        recount(item, +1);
        set(world.taken);
        run(world.onTaken);
    }

    // Whether the item is spent is decided after the effects and the flag, and `then` runs once it
    // has gone.
    void drop(Item item, const DropRule& rule) {
        run(rule.effects);
        set(rule.sets);
        if (!rule.kept && now_.holds(rule.spentWhen)) run({spend(item)});
        run(rule.then);
    }

    void solve(const Puzzle& puzzle) {
        set(puzzle.sets);
        run({spend(puzzle.consumes)});
        run(puzzle.opening);
        if (!puzzle.prop.empty()) run({play(puzzle.prop)});
    }

    void run(const Effects& effects) {
        for (const Effect& effect : effects)
            std::visit([this](const auto& what) { apply(what); }, effect.what);
    }

private:
    const SceneRules& scene() const { return rules_.scenes.at(now_.scene); }

    void set(std::optional<Flag> flag) {
        if (flag) now_.flags.insert(*flag);
    }

    void offer(const Items& items) {
        for (const Item item : items) {
            if (!now_.flags.contains(rules_.worldItem(item).taken.value())) now_.offered.insert(item);
        }
    }

    // A counter that only grows ignores losses: at 2 it stays at 2 when an item is spent, while an
    // ordinary one falls to 1.
    void recount(Item item, int change) {
        for (const Counter& counter : rules_.counters) {
            const bool counts = counter.items.contains(item) && (change > 0 || !counter.onlyGrows);
            if (counts) now_.counts[counter.name] += change;
        }
    }

    // The prop is taken off the playing list before its cues run, so a cue that plays it again is
    // not undone. While a scene is being restored, only cues marked `alsoRestored` take effect.
    void enterFrame(const Prop& prop, Frame at) {
        if (at >= prop.stop || std::ranges::count(prop.rests, at) > 0) playing_.erase(&prop);
        if (at == prop.stop) offer(prop.offers);
        if (at == prop.stop && prop.inner) now_.open.insert(prop.name);
        for (const Cue& cue : prop.cues) {
            if (cue.frame == at && (!restoring_ || cue.alsoRestored)) run(cue.effects);
        }
    }

    void apply(const effect::Play& play) {
        if (const Prop* prop = propNamed(scene(), play.object)) {
            // Must come before `enterFrame`, which removes the entry again if the first frame is
            // already a rest or the stop.
            playing_[prop] = play.from.number;
            enterFrame(*prop, play.from);
        }
    }
    void apply(const effect::Show& show) {
        if (const Prop* prop = propNamed(scene(), show.object)) {
            playing_.erase(prop);
            enterFrame(*prop, show.frame);
        }
    }
    void apply(const effect::SetHeld& change) {
        for (const Item item : change.items) {
            // Only a real change is counted, so taking away something that is not held leaves the
            // counters alone.
            const bool changed = change.held ? now_.held.insert(item).second : now_.held.erase(item) > 0;
            if (changed) recount(item, change.held ? +1 : -1);
        }
    }
    // A situation does not record visibility, so there is nothing to change.
    void apply(const effect::SetVisible& /*change*/) {}
    void apply(const effect::Set& what) { set(what.flag); }
    void apply(const effect::Offer& what) { offer(what.items); }
    void apply(const effect::GoTo& go) { enter(go.scene); }
    void apply(const effect::When& when) { run(now_.holds(when.condition) ? when.then : when.otherwise); }
    void apply(effect::Act act) { now_.escaped = now_.escaped || act == effect::Act::escape; }

    const Rules& rules_;
    Situation now_;
    std::map<const Prop*, int> playing_;
    bool restoring_ = false;
};

}  // namespace

// Needs a running board. `puzzlesAtStart` stays false, so puzzles are forecast only after a scene
// has been entered in a rehearsal.
Situation Situation::of(const Player& player) {
    Board& board = player.board();
    const Rules& rules = board.rules();
    const Items held = board.inventory().held();
    Situation now{.scene = board.sceneName(), .flags = board.flags(), .held = {held.begin(), held.end()}};
    for (const Counter& counter : rules.counters)
        now.counts[counter.name] = board.inventory().count(counter.name);
    const SceneRules& scene = rules.scenes.at(now.scene);
    for (const Item item : offeredIn(scene)) {
        const WorldItem world = rules.worldItem(item);
        if (board.sceneNode()[world.name].armed() && !board.isSet(world.taken.value()))
            now.offered.insert(item);
    }
    for (const Prop& prop : scene.props) {
        if (prop.inner && board.sceneNode()[prop.name][prop.inner->name].armed()) now.open.insert(prop.name);
    }
    return now;
}

// An empty condition always holds. A counter missing from `counts` throws, which is why `of` fills
// in every counter of the rules.
bool Situation::holds(const Condition& condition) const {
    return std::ranges::all_of(condition.tests, [this](const auto& test) {
        if (const auto* flag = std::get_if<FlagIs>(&test)) return flags.contains(flag->flag) == flag->set;
        return counts.at(std::get<CounterIs>(test).counter) == std::get<CounterIs>(test).value;
    });
}

std::vector<Forecast> forecasts(const Rules& rules, const Situation& now) {
    using enum Move::Kind;
    std::vector<Forecast> all;
    const auto consider = [&](Move move, const auto& act) {
        Rehearsal rehearsal(rules, now);
        act(rehearsal);
        all.push_back({std::move(move), rehearsal.finish()});
    };
    const auto considerWay = [&](Move move, const std::string& to) {
        consider(std::move(move), [&](Rehearsal& r) { r.enter(to); });
    };

    const SceneRules& scene = rules.scenes.at(now.scene);
    for (const Item item : now.offered) {
        consider({take, rules.worldItem(item).name, item}, [&](Rehearsal& r) { r.take(item); });
    }
    std::set<std::string> tapped;
    for (const Tap& rule : scene.taps) {
        // The first rule whose needs hold speaks for its object, and later ones are passed over.
        // Needs are tested first, so that a rule that does not apply cannot block one that does.
        if (!now.holds(rule.needs) || !tapped.insert(rule.object).second) continue;
        consider({tap, rule.object}, [&](Rehearsal& r) { r.run(rule.effects); });
    }
    std::set<std::pair<Item, std::string>> dropped;
    for (const DropRule& rule : scene.drops) {
        for (const Item item : rule.item) {
            if (!now.held.contains(item) || !now.holds(rule.needs)) continue;
            // The same first-match rule, here for each pair of item and target.
            if (!dropped.emplace(item, rule.target).second) continue;
            consider({drop, rule.target, item}, [&](Rehearsal& r) { r.drop(item, rule); });
        }
    }
    for (const Puzzle& lock : scene.puzzles) {
        // A puzzle is skipped once the flag it sets is there, as it has then been solved.
        if (!now.puzzlesAtStart || !now.holds(lock.needs) || (lock.sets && now.holds(*lock.sets))) continue;
        consider({puzzle, lock.mechanism->controls().front(), {}, &lock},
                 [&](Rehearsal& r) { r.solve(lock); });
    }

    for (const Hotspot& hotspot : scene.hotspots) {
        // The test for empty matters: an empty condition holds, so without it every hotspot that
        // never goes away would be left out.
        if (!hotspot.goneWhen.empty() && now.holds(hotspot.goneWhen)) continue;
        consider({go, hotspot.name}, [&](Rehearsal& r) { r.follow(hotspot); });
    }
    for (const Prop& prop : scene.props) {
        if (!prop.inner || !now.open.contains(prop.name)) continue;
        consider({go, prop.name + '.' + prop.inner->name}, [&](Rehearsal& r) { r.follow(*prop.inner); });
    }
    for (const auto& [button, to] : scene.arrows) considerWay({go, button}, to);
    // closebtn leads back to the room whose flag is still set, so it is considered only in scenes
    // that are neither rooms nor films.
    if (const auto room = lastRoom(rules, now); room && !scene.roomFlag && !scene.film) {
        considerWay({go, "closebtn"}, *room);
    }
    for (const auto& [item, to] : rules.readables) {
        if (now.held.contains(item)) considerWay({go, rules.inventoryName(item), item}, to);
    }
    return all;
}

}  // namespace mg::autoplay
