/*
 * Breaks the rows of a level down into rules kept per scene. Composite rows, such as tools,
 * sockets, pools and openings, become plain props, taps, drop rules and restores by calling the
 * simpler overloads. Lists from several rows for one scene accumulate in the order added, and that
 * order counts where the first fitting drop or the last restored stage wins. Some rows also read
 * what earlier ones left, so they must follow them.
 */
#include "runtime/rules.h"

namespace mg {
namespace {

template <class T>
void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

std::vector<Hotspot> clicks(const std::vector<int>& numbers, const std::vector<Hotspot>& others) {
    std::vector<Hotspot> all;
    all.reserve(numbers.size() + others.size());
    for (const int n : numbers) all.push_back({.name = numbered("click", n), .to = numbered("img", n)});
    append(all, others);
    return all;
}

std::vector<Socket> sockets(const Items& items, Flag firstFlag, std::string_view prefix) {
    std::vector<Socket> all;
    // Flags count from firstFlag and parts from 1: with firstFlag numbered 5, the third item gets
    // hit flag 7 and part 3.
    for (int i = 0; const Item item : items) {
        all.push_back({item, hit(firstFlag.number + i), numbered(prefix, i + 1)});
        ++i;
    }
    return all;
}

void Rules::mention(const Hotspot& hotspot) {
    // Indexing alone creates an empty entry, so a scene that is only led to is still in the map.
    scenes[hotspot.to];
    if (!hotspot.beyond.empty()) scenes[hotspot.beyond];
}

void Rules::add(const Room& room) {
    add(CloseUp{.scene = room.scene,
                .offers = room.offers,
                .hotspots = room.hotspots,
                .restores = room.restores,
                .begins = room.begins});
    // The lists above are appended, but the flag and arrows are assigned, so a second Room row for
    // the same scene replaces them.
    SceneRules& scene = scenes[room.scene];
    scene.roomFlag = room.flag;
    scene.arrows = {
        {"leftbtn", room.left}, {"rightbtn", room.right}, {"upbtn", room.up}, {"downbtn", room.down}};
    std::erase_if(scene.arrows, [](const auto& arrow) { return arrow.second.empty(); });
}

void Rules::add(const CloseUp& closeUp) {
    SceneRules& scene = scenes[closeUp.scene];
    append(scene.offers, closeUp.offers);
    append(scene.hotspots, closeUp.hotspots);
    append(scene.restores, closeUp.restores);
    append(scene.begins, closeUp.begins);
    // A row without a visit flag leaves an earlier one in place, and film, once true, stays true.
    if (closeUp.visit) scene.visit = closeUp.visit;
    scene.film = scene.film || closeUp.film;
    for (const Hotspot& hotspot : closeUp.hotspots) mention(hotspot);
}

void Rules::add(const LooseItem& loose) {
    Hotspot hotspot = clicks({loose.closeUp}).front();
    // The taken flag is looked up now, so a WorldItem row for this item, or a change of
    // itemPrefix, has to come before the loose item.
    hotspot.goneWhen = worldItem(loose.item).taken.value();
    scenes[hotspot.to].offers.push_back(loose.item);
    scenes[loose.room].hotspots.push_back(hotspot);
}

void Rules::add(Prop prop) {
    if (const auto flag = prop.tapSets) {
        // The tap fits only while the flag is clear and sets it before playing, so a second tap
        // during the run finds no fitting rule.
        add(Tap{.scene = prop.scene,
                .object = prop.name,
                .needs = !*flag,
                .effects = {set(*flag), play(prop.name)}});
        // A condition given in the row takes precedence over the flag.
        if (prop.openWhen.empty()) prop.openWhen = *flag;
    }
    // Pushed after the row's own stages because restoring takes the last one that holds, so the
    // stop frame beats any partial stage.
    if (!prop.openWhen.empty()) prop.stages.push_back({prop.openWhen, prop.stop});
    if (prop.inner) mention(*prop.inner);
    scenes[prop.scene].props.push_back(prop);
}

void Rules::add(const ExitAnimation& exit) {
    add(Prop{.scene = exit.scene,
             .name = exit.name,
             .stop = exit.stop,
             .cues = {{exit.stop, exit.ending}},
             .film = true});
}

void Rules::add(const Intro& intro) {
    startView = intro.scene;
    // The close-up starts the film and the prop below ends it: its cue at the stop frame leads to
    // the next scene.
    add(CloseUp{.scene = intro.scene, .begins = {play(intro.name)}, .film = true});
    add(Prop{.scene = intro.scene,
             .name = intro.name,
             .stop = intro.stop,
             .cues = {{intro.stop, {goTo(intro.then)}}},
             .film = true});
}

void Rules::add(const Tap& tap) {
    scenes[tap.scene].taps.push_back(tap);
}

void Rules::add(const WorldItem& item) {
    // A second row for the same item replaces the first whole; their fields are not merged.
    unusual_[item.item] = item;
}

void Rules::add(const Readable& readable) {
    scenes[readable.scene];
    for (const Item item : readable.item) readables[item] = readable.scene;
}

void Rules::add(const Counter& counter) {
    counters.push_back(counter);
}

void Rules::add(DropRule rule) {
    // The rule's own flag becomes its guard, so it fires once. A kept rule gets no such guard and
    // can fire again after its flag is set.
    if (rule.sets && !rule.kept) rule.needs = {rule.needs, !*rule.sets};
    scenes[rule.scene].drops.push_back(rule);
}

void Rules::add(const ItemPool& pool) {
    for (const ItemPool::Target& target : pool.targets) {
        add(DropRule{.scene = target.scene,
                     .item = pool.items,
                     .target = target.target,
                     .needs = target.needs,
                     .effects = target.fill.empty() ? Effects{play(target.target)} : target.fill,
                     .sets = target.flag});
    }
}

void Rules::add(const Opening& opening) {
    const std::string& prop = opening.prop.empty() ? opening.target : opening.prop;
    add(DropRule{.scene = opening.scene,
                 .item = opening.item,
                 .target = opening.target,
                 .effects = {opening.shows ? show(prop) : play(prop)},
                 .sets = opening.sets,
                 .spentWhen = opening.spentWhen});
}

void Rules::add(const SocketTarget& target) {
    Condition full;
    // Each pass joins one more flag to the condition so far. It must be complete before the next
    // loop, which copies it into every socket's rule.
    for (const Socket& socket : target.sockets) full = {full, socket.flag};
    const bool revealed = target.fill == SocketTarget::Fill::reveal;
    for (const Socket& socket : target.sockets) {
        Effects effects;
        if (!socket.part.empty()) {
            // The same effects serve the drop and the restore. A revealed part must also be hidden
            // while its flag is clear, whereas a part shown by frame needs nothing then.
            effects = {revealed ? reveal(socket.part) : show(socket.part)};
            scenes[target.scene].restores.push_back(
                when(socket.flag, effects, revealed ? Effects{hide(socket.part)} : Effects{}));
        }
        append(effects, socket.effects);
        // `then` is tested after the flag is set, so whichever drop fills the last socket finds
        // `full` true and runs `completed`.
        add(DropRule{.scene = target.scene,
                     .item = socket.item,
                     .target = target.target,
                     .needs = target.needs,
                     .effects = effects,
                     .sets = socket.flag,
                     .then = {when(full, target.completed)}});
    }
}

void Rules::add(const ReturningTool& tool) {
    Condition allServed, allTriggered;
    for (const ToolTarget& target : tool.targets) {
        allServed = {allServed, target.holds};
        allTriggered = {allTriggered, target.triggered};
    }
    const Effects summary = tool.allRun ? Effects{when(allTriggered, {set(*tool.allRun)})} : Effects{};
    // With the default armed frame 2, a run starts at frame 3.
    const Frame running{tool.armed.number + 1};
    for (const ToolTarget& target : tool.targets) {
        // This drop spends the tool, having no spentWhen, and the cue on the prop below hands it
        // back.
        add(DropRule{.scene = target.scene,
                     .item = tool.tool,
                     .target = target.name,
                     .effects = {show(target.name, tool.armed)},
                     .sets = target.holds});
        // The run starts past the armed frame, so that the tap or drop itself takes the lock: a target left
        // before its run had begun would keep the tool for good.
        if (tool.runBy.empty()) {
            // The flag is set first and the summary tested last, so the last target's own run
            // counts towards allRun. In the drop version `then` gives the same order.
            Effects run{set(target.triggered), play(target.name, running)};
            append(run, summary);
            add(Tap{.scene = target.scene,
                    .object = target.name + '.' + tool.trigger,
                    .needs = {target.holds, !target.triggered},
                    .effects = run});
        } else {
            add(DropRule{.scene = target.scene,
                         .item = tool.runBy,
                         .target = target.name,
                         .needs = target.holds,
                         .effects = {play(target.name, running)},
                         .sets = target.triggered,
                         .then = summary});
        }
        // Both flags stay set after a run, so the triggered stage must come second to win. With
        // two targets, the first run finds only one served and returns the tool; the second finds
        // both served and does not. The cue is not marked alsoRestored, so a copy does not run it.
        add(Prop{.scene = target.scene,
                 .name = target.name,
                 .stop = tool.stop,
                 .rests = {tool.armed},
                 .stages = {{target.holds, tool.armed}, {target.triggered, tool.stop}},
                 .offers = target.offers,
                 .cues = {{tool.returns, {when(allServed, {}, {giveBack(tool.tool)})}}}});
    }
}

void Rules::add(const Puzzle& puzzle) {
    SceneRules& scene = scenes[puzzle.scene];
    scene.puzzles.push_back(puzzle);
    // A prop already added under this name is kept with its own stop, cues and offers, so its row
    // must come before the puzzle's.
    if (puzzle.prop.empty() || std::ranges::count(scene.props, puzzle.prop, &Prop::name) > 0) return;
    add(Prop{.scene = puzzle.scene,
             .name = puzzle.prop,
             .stop = puzzle.stop,
             .locking = puzzle.locking,
             .openWhen = puzzle.sets ? Condition(*puzzle.sets) : Condition(),
             .offers = puzzle.offers});
}

WorldItem Rules::worldItem(Item item) const {
    const auto found = unusual_.find(item);
    WorldItem whole = found == unusual_.end() ? WorldItem{item} : found->second;
    // Each gap is filled separately, so a row that gives only onTaken keeps the usual name, place
    // and flag. Item 7 becomes itm7, fills place 7 and sets taken flag 7, or flag 6 when the
    // prefix is "obj".
    if (whole.name.empty()) whole.name = numbered("itm", item.number);
    if (!whole.fills) whole.fills = item;
    if (!whole.taken) whole.taken = itmtaken(itemPrefix == "obj" ? item.number - 1 : item.number);
    return whole;
}

Codes Rules::codes() const {
    Codes all;
    for (const auto& [name, scene] : scenes) {
        for (const Puzzle& puzzle : scene.puzzles) {
            for (const auto& [table, values] : puzzle.mechanism->codes()) {
                // Keys join scene and table with a dot, so puzzles in one scene need distinct
                // table names: a later table replaces an earlier one of the same name.
                all[std::string(name).append(1, '.').append(table)] = values;
            }
        }
    }
    return all;
}

}  // namespace mg
