#include "names.h"
#include "puzzles/dial_lock.h"

namespace mg {

void addPuzzles(Rules& level) {
    // The fireworks poster promises so many stars, moons, suns and flowers.
    level.add(Puzzle{.scene = "img8",
                     .prop = "door1",
                     .mechanism = dials("aol", {2, 3, 4, 5}),
                     .needs = posterSeen,
                     .sets = prizeCaseOpen,
                     .offers = mallet,
                     .clues = {"img7"}});
    // The band organ's roll: nine notes, each as high on the staff as its stop must be drawn out.
    level.add(Puzzle{.scene = "img11",
                     .prop = "door2",
                     .mechanism = dials("bol", {5, 1, 5, 1, 3, 1, 5, 7, 5}),
                     .needs = organRollSeen,
                     .sets = organCaseOpen,
                     .offers = tragedyMask,
                     .clues = {"img10"}});
    // Behind each hung mask a shutter opens on its numeral.
    level.add(Puzzle{.scene = "img13",
                     .prop = "door3",
                     .mechanism = dials("col", {7, 5}),
                     .needs = bothMasksHung,
                     .sets = clockBoxOpen,
                     .offers = fortuneCard,
                     .stop = frame(10),
                     .clues = {"img12"}});
    // The fortune card deals nine dice; each wheel of the box must show its number of pips.
    level.add(Puzzle{.scene = "img15",
                     .prop = "dor1",
                     .mechanism = dials("fol", {4, 6, 2, 3, 1, 4, 2, 1, 5}),
                     .needs = cardUnfolded,
                     .sets = diceBoxOpen,
                     .offers = starKey,
                     .consumes = fortuneCard,
                     .clues = {"img14"}});
    // The four lit wheels come to rest, each pointing at an hour.
    level.add(Puzzle{.scene = "img21",
                     .prop = "door5",
                     .mechanism = dials("gol", {7, 9, 10, 5}),
                     .needs = wheelsLit,
                     .sets = wheelBoxOpen,
                     .offers = knobs[3],
                     .clues = {"img20"}});
    // The magic lantern throws bats, stars and moons on the sheet.
    level.add(Puzzle{.scene = "img24",
                     .prop = "door6",
                     .mechanism = dials("kol", {5, 6, 3}),
                     .needs = lanternLit,
                     .sets = lanternBoxOpen,
                     .offers = knobs[4],
                     .clues = {"img23"}});
    // The ticket tells the sign on each spindle, the weathervane where each sign points. A spindle whose knob
    // points up is right as it is, placed or not.
    level.add(Puzzle{.scene = "img32",
                     .prop = "door8",
                     .mechanism = dials("jol", {1, 2, 1, 3, 4, 1, 3, 1, 2}),
                     .needs = {ticketUnfolded, vaneSeen},
                     .sets = oracleOpen,
                     .offers = moonCharm,
                     .consumes = ticket,
                     .clues = {"img30", "img31"}});
    // The striker's bulbs, from the bottom up, each light with a sign.
    level.add(Puzzle{.scene = "img39",
                     .prop = "door9",
                     .mechanism = dials("mol", {3, 5, 2, 1, 4}),
                     .needs = strikerRung,
                     .sets = starBoxOpen,
                     .offers = starCharm,
                     .clues = {"img38"}});
    // Two banners write four signs each; the star box, once open, says what each sign is worth.
    level.add(Puzzle{.scene = "img42",
                     .prop = "door10",
                     .mechanism = dials("nol", {1, 2, 2, 2, 10, 7, 9, 6}),
                     .needs = {starBoxOpen, leftBannerSeen, rightBannerSeen},
                     .sets = bannerBoxOpen,
                     .offers = leftSkull,
                     .clues = {"img40", "img41", "img39"}});
    // The wagon's panel holds the upper halves of eight signs and the shutter the lower; the star box reads
    // them.
    level.add(Puzzle{.scene = "img45",
                     .prop = "door11",
                     .mechanism = dials("rol", {2, 1, 1, 2, 6, 9, 7, 3}),
                     .needs = {starBoxOpen, wagonPanelSeen, shutterSeen},
                     .sets = panelBoxOpen,
                     .offers = rightSkull,
                     .clues = {"img43", "img44", "img39"}});
}

}  // namespace mg
