#include "names.h"

namespace mg {
namespace {

Hotspot to(const char* name, int closeUp, std::optional<Flag> sets = {}) {
    return {.name = name, .to = numbered("img", closeUp), .sets = sets};
}

/// The hotspot of a close-up that holds one loose item; it goes once the item is taken.
Hotspot loose(const char* name, int closeUp, Flag taken) {
    return {.name = name, .to = numbered("img", closeUp), .goneWhen = taken};
}

std::vector<Hotspot> run(int firstClick, int firstCloseUp, int count) {
    std::vector<Hotspot> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        all.push_back({.name = numbered("click", firstClick + i), .to = numbered("img", firstCloseUp + i)});
    }
    return all;
}

template <class T>
std::vector<T> joined(std::vector<T> first, const std::vector<T>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

}  // namespace

void addScenes(Rules& level) {
    level.itemPrefix = "obj";
    level.closeClicks = true;

    // The armoury: racks, the shield wall and the chests, with the gate up to the still-room.
    level.add(Room{.scene = "img1",
                   .flag = inArmoury,
                   .hotspots = joined({to("click1", 5, banner1Seen), to("click2", 6), to("click3", 7, banner2Seen),
                                       to("click4", 8), loose("stickk", 9, itmtaken(2))},
                                      run(5, 10, 9))});
    // The still-room: the bench of jars, the mortar and the still, and the stair door up to the well court.
    level.add(Room{.scene = "img2",
                   .flag = inStillRoom,
                   .hotspots = {to("click21", 20), to("click22", 21, herbChartSeen), to("click23", 22),
                                to("click24", 24), to("click26", 26), loose("mugg1", 27, itmtaken(20)),
                                loose("stonee", 28, itmtaken(21)), to("click27", 29), to("click28", 30),
                                loose("clothh", 33, itmtaken(25)), to("click29", 34)}});
    // The well court, seen from the rampart: the well, the posts, the baskets and the tower door.
    level.add(Room{.scene = "img3",
                   .flag = inWellCourt,
                   .hotspots = {to("click31", 35, sundialSeen), to("click32", 36), to("click33", 37),
                                to("click34", 38), to("click35", 41), loose("bukkett", 42, itmtaken(33)),
                                to("click36", 45, weathervaneSeen), to("click37", 58), to("click38", 47),
                                to("click39", 48), to("click40", 49)},
                   // The pail hangs in the lowered bucket until it is lifted out.
                   .restores = {when(itmtaken(35), {hide("bukket1")})}});
    // The treasury: the coffers, the weighing chest, the star case and the last door.
    level.add(Room{.scene = "img4",
                   .flag = inTreasury,
                   .hotspots = joined(run(41, 50, 4), {to("click45", 55), to("click46", 57),
                                                       loose("coinn5", 54, itmtaken(43))})});

    // What lies loose, each in its own close-up.
    for (const auto& [scene, item] : std::vector<std::pair<int, Item>>{{9, kindlingStick},
                                                                      {27, waterMug},
                                                                      {28, grindStone},
                                                                      {33, rag},
                                                                      {42, bucket},
                                                                      {44, pail},
                                                                      {54, coins[4]}}) {
        level.add(CloseUp{.scene = numbered("img", scene), .offers = item});
    }

    // The joined gold key shows the third piece in place once that piece has been found.
    level.add(CloseUp{.scene = "img19", .restores = {when(itmtaken(13), {reveal("gold3")}, {hide("gold3")})}});
}

}  // namespace mg
