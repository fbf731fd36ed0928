#include "names.h"

namespace mg {
namespace {

Hotspot to(const char* name, int closeUp, std::optional<Flag> sets = {}) {
    return {.name = name, .to = numbered("img", closeUp), .sets = sets};
}

/// The hotspot of a close-up where one thing lies loose, which goes once that thing is taken.
Hotspot looseAt(const char* name, int closeUp, Item item, const Rules& level) {
    return {.name = name, .to = numbered("img", closeUp), .goneWhen = level.worldItem(item).taken.value()};
}

}  // namespace

void addScenes(Rules& level) {
    level.itemPrefix = "obj";
    level.arrowsClick = true;
    level.closeClicks = true;

    // The carver's corner: bench, block and chests; the curtain leads through to the workshop.
    level.add(Room{.scene = "img1",
                   .flag = porchShown,
                   .hotspots = {to("click1", 6), {.name = "click02", .to = "img2"}, to("click6", 11),
                                to("click7", 12, drumSeen), to("click9", 14), to("click10", 16), to("click13", 21),
                                looseAt("paththamm1", 27, candles[0], level), to("click20", 32)}});
    // The festival workshop, under its four lanterns and the red dragon screen.
    level.add(Room{.scene = "img2",
                   .flag = workshopShown,
                   .left = "img1",
                   .right = "img3",
                   .hotspots = {to("click2", 7, lanternSeen(1)), to("click3", 8, lanternSeen(2)),
                                to("click4", 9, lanternSeen(3)), to("click5", 10, lanternSeen(4)),
                                looseAt("hamourr", 15, mallet, level), to("click16", 24)}});
    // The mask gallery, a passage ending at the spirit door.
    level.add(Room{.scene = "img3",
                   .flag = galleryShown,
                   .left = "img2",
                   .hotspots = {to("click8", 13), looseAt("paperr", 17, paper, level), to("click11", 19),
                                to("click14", 22), to("click18", 26), to("click26", 40)}});
    // The stair landing behind the spirit door, with the gate up to the balcony.
    level.add(Room{.scene = "img4",
                   .flag = stairShown,
                   .down = "img3",
                   .hotspots = {to("click12", 20), to("click15", 23), to("click17", 25),
                                looseAt("paththamm2", 28, candles[1], level), to("click21", 33), to("click22", 34),
                                to("click24", 37)}});
    // The balcony over the gorge, with the fire altar and the bridge gate out.
    level.add(Room{.scene = "img5",
                   .flag = balconyShown,
                   .down = "img4",
                   .hotspots = {looseAt("paththamm3", 29, candles[2], level),
                                looseAt("paththamm4", 30, candles[3], level), to("click19", 31),
                                looseAt("firee1", 35, ember, level), to("click23", 36), to("click25", 38),
                                looseAt("coinn1", 39, silverCoin, level)}});

    // What lies loose, each alone in its close-up.
    const std::vector<std::pair<int, Item>> loose{{15, mallet},     {17, paper},     {27, candles[0]},
                                                  {28, candles[1]}, {29, candles[2]}, {30, candles[3]},
                                                  {35, ember},      {39, silverCoin}, {41, gateKey}};
    for (const auto& [closeUp, item] : loose) level.add(CloseUp{.scene = numbered("img", closeUp), .offers = item});
}

}  // namespace mg
