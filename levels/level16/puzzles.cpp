#include "names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/memory_pairs.h"

namespace mg {

void addPuzzles(Rules& level) {
    const std::vector<DialLockRow> locks{
        // The spear rack: the first banner's spears, counted in three ranks.
        {"img6", "side1", "symm", {4, 2, 3}, banner1Seen, spearRackOpen, copperKey, {}, {"img5"}},
        // The helm chest: the second banner's four stitched beasts.
        {"img8", "side2", "no", {7, 6, 9, 10}, banner2Seen, helmChestOpen, slateKey, {}, {"img7"}},
        // The finger box: the herb chart's five hands each hold up two fingers.
        {"img22", "side14", "finger", {2, 2, 2, 2, 2}, herbChartSeen, fingerBoxOpen, herbMap, {}, {"img21"}},
        // The letter case: the unrolled map spells the herb's name.
        {"img24", "side16", "let", {4, 6, 7, 9, 6, 8, 5, 7}, mapUnrolled, letterCaseOpen, firstLeaf, herbMap, {"img23"}},
        // The phial cabinet: the wiped tablet shows three heights of liquid.
        {"img34", "side22", "lett", {8, 5, 6}, tabletWiped, phialCabinetOpen, tincture, waxTablet, {"img32"}},
        // The wall niche: the sundial's four shadows.
        {"img36", "side23", "nosol", {9, 6, 7, 10}, sundialSeen, wallNicheOpen, sickle, {}, {"img35"}},
        // The wind lock: the weathervane's tail spells the wind's herb.
        {"img58", "side30", "airsol", {6, 8, 9, 3, 7, 7, 7, 3, 4}, weathervaneSeen, windLockOpen, plainStick, {}, {"img45"}},
        // The colour lock: the two painted posts carry two bands each.
        {"img49", "side33", "colorb", {7, 9, 5, 4}, postsPainted, colourLockOpen, towerKey, {}, {"img47", "img48"}},
        // The star case: the ledger's page points each hand.
        {"img57", "side39", "fin", {3, 1, 4, 2}, bookOpened, starCaseOpen, star, ledger, {"img56"}}};
    addDialLocks(level, locks, DialForm::unguarded);

    level.add(Puzzle{.scene = "img20",
                     .prop = "side13",
                     .mechanism = memoryPairs(8),
                     .sets = pairsMatched,
                     .offers = firewood});
}

}  // namespace mg
