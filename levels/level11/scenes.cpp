#include "names.h"

namespace mg {
namespace {

/// A hotspot of a chamber and the close-up that it shows.
Hotspot spot(int number, int closeUp, std::optional<Flag> sets = std::nullopt) {
    return {.name = numbered("click", number), .to = numbered("img", closeUp), .sets = sets};
}

}  // namespace

void addScenes(Rules& level) {
    level.itemPrefix = "obj";

    // The topaz chamber: the door of four sockets and eight dials, and what lies about it.
    std::vector<Hotspot> topaz;
    for (int n = 1; n <= 8; ++n) topaz.push_back(spot(n, n + 5, n == 4 ? std::optional(mosaicSeen) : std::nullopt));
    for (int n = 9; n <= 13; ++n) topaz.push_back(spot(n, n + 6));
    // Each socket, once filled, shows its two values beside the dials they set.
    Effects seals;
    for (int socket = 1; socket <= 4; ++socket) {
        const std::string seal = numbered("seal", socket);
        seals.push_back(hide(seal));
        seals.push_back(when(socketFilled(socket), {reveal(seal)}));
    }
    level.add(Room{.scene = "img1", .flag = inChamber(1), .hotspots = topaz, .restores = seals});

    // The ruby chamber.
    level.add(Room{.scene = "img2",
                   .flag = inChamber(2),
                   .hotspots = {spot(111, 20), spot(122, 21), spot(133, 22), spot(14, 23), spot(15, 24),
                                spot(16, 25, starsSeen), spot(17, 26), spot(18, 27)}});

    // The sapphire chamber.
    level.add(Room{.scene = "img3",
                   .flag = inChamber(3),
                   .hotspots = {spot(21, 28), spot(22, 29), spot(23, 30), spot(24, 31, moonsSeen), spot(25, 32),
                                spot(26, 35), spot(27, 36), spot(28, 37)}});

    // The emerald chamber. The key's nook is there only once the serpent has coiled round its pillar.
    Hotspot firstPiece = spot(31, 38);
    firstPiece.goneWhen = itmtaken(18);
    level.add(Room{.scene = "img4",
                   .flag = inChamber(4),
                   .hotspots = {firstPiece, spot(32, 39, vineSeen), spot(33, 40), spot(34, 41), spot(35, 42),
                                spot(36, 43), spot(37, 44)},
                   .restores = {hide("click37"), hide("img44"), when(serpentCoiled, {reveal("click37"), reveal("img44")})}});

    // The amethyst chamber, with the way out.
    std::vector<Hotspot> amethyst;
    for (int n = 51; n <= 59; ++n) {
        const std::optional<Flag> visit =
            n == 54 ? std::optional(candlesSeen) : n == 56 ? std::optional(leversSeen) : std::nullopt;
        amethyst.push_back(spot(n, n - 6, visit));
    }
    for (int n = 60; n <= 64; ++n) amethyst.push_back(spot(n, n - 5));
    level.add(Room{.scene = "img5", .flag = inChamber(5), .hotspots = amethyst});

    // The clue that the star lock needs is counted as seen by the close-up too.
    level.add(CloseUp{.scene = "img25", .visit = starsSeen});

    // What lies loose in a close-up of its own.
    for (const auto& [scene, item] : std::vector<std::pair<const char*, Item>>{{"img11", grain},
                                                                                {"img38", wallPieces[0]},
                                                                                {"img41", wallPieces[2]},
                                                                                {"img42", wallPieces[3]},
                                                                                {"img44", doorKey},
                                                                                {"img45", pillow},
                                                                                {"img57", bowl}}) {
        level.add(CloseUp{.scene = scene, .offers = item});
    }
    // The serpent slips out of the vine wall only once the wall is whole.
    level.add(CloseUp{.scene = "img43",
                      .offers = serpent,
                      .restores = {hide("snake"), when(wallComplete, {reveal("snake")})}});
}

}  // namespace mg
