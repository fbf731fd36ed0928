#include "names.h"

namespace mg {

void addItems(Rules& level) {
    level.add(Readable{sunNote, "img10"});
    level.add(Readable{keyCard, "img24"});
    level.add(Readable{windChart, "img32"});
    // The whole key takes the place of the card that showed how it goes together.
    level.add(WorldItem{.item = cloudKey, .onTaken = {spend(keyCard)}});

    // Each drop plays the thing that it opens.
    for (const Opening& opening : std::vector<Opening>{{mossHeart, "img14", "staute", giantWoken},
                                                       {stoneMask, "img31", "mask1", maskFitted},
                                                       {cloudKey, "img25", "door6", vaultOpen},
                                                       {fountainKey, "img16", "door5", cisternOpen},
                                                       {terraceKey, "img3", "gate2", terraceGateOpen},
                                                       {chisel, "img18", "wood", crateSplit}}) {
        level.add(opening);
    }
    level.add(DropRule{.scene = "img2",
                       .item = gateHandle,
                       .target = "gate1",
                       .effects = {play("gate1"), show("gate1.jain1")},
                       .sets = balloonGateOpen});
    level.add(DropRule{.scene = "img6", .item = giantSeed, .target = "thonas", .effects = {play("thonas")}});

    // The giant takes the five offerings one at a time, in any order.
    for (int offering = 0; offering < 5; ++offering) {
        level.add(DropRule{.scene = "img40",
                           .item = offerings[offering],
                           .target = "ung",
                           .effects = {play("ung"), show(numbered("ung.gift", offering + 1))},
                           .sets = hit(firstOffering.number + offering)});
    }

    // One watering can for the three planters.
    for (int bed = 1; bed <= 3; ++bed) {
        const std::string plant = numbered("plant", bed);
        level.add(DropRule{.scene = numbered("img", 25 + bed),
                           .item = wateringCan,
                           .target = plant,
                           .needs = !planted(bed),
                           .effects = {play(plant)},
                           .sets = planted(bed),
                           .spentWhen = allPlanted});
    }

    // Any shard mends any of the three cracked urns.
    ItemPool urns{.items = shards};
    for (const auto& [urn, scene] :
         std::vector<std::pair<int, const char*>>{{1, "img21"}, {2, "img22"}, {3, "img23"}}) {
        urns.targets.push_back({.scene = scene, .target = numbered("frag", urn), .flag = urnMended(urn)});
    }
    level.add(urns);

    level.add(SocketTarget{.scene = "img15",
                           .target = "door4",
                           .sockets = sockets(seedStones, firstSeedStone, "dia"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door4")}});
    level.add(SocketTarget{.scene = "img29",
                           .target = "door7",
                           .sockets = sockets(flowers, firstFlower, "flow"),
                           .fill = SocketTarget::Fill::secondFrame,
                           .completed = {play("door7")}});
    // The key's bow, `key1`, is printed on the card; the bit and the ward go on beside it.
    level.add(SocketTarget{.scene = "img24",
                           .target = "key",
                           .sockets = {{keyParts[0], firstKeyPart, "key2"}, {keyParts[1], hit(25), "key3"}},
                           .completed = {show("key")}});
}

}  // namespace mg
