/*
 * Expands short rows into full props, passing a row's condition as openWhen or its flag as
 * tapSets, with one locking for the whole batch.
 */
#include "runtime/openers.h"

namespace mg {

void addOpeners(Rules& level, const std::vector<OpenerRow>& props, Locking locking) {
    for (const OpenerRow& prop : props) {
        level.add(Prop{.scene = prop.scene,
                       .name = prop.name,
                       .stop = prop.stop,
                       .locking = locking,
                       .openWhen = prop.when,
                       .offers = prop.offers});
    }
}

void addClickProps(Rules& level, const std::vector<ClickPropRow>& props, Locking locking) {
    for (const ClickPropRow& prop : props) {
        // openWhen stays empty here because Rules::add fills it from tapSets and adds the tap.
        level.add(Prop{.scene = prop.scene,
                       .name = prop.name,
                       .stop = prop.stop,
                       .locking = locking,
                       .tapSets = prop.flag,
                       .offers = prop.offers});
    }
}

}  // namespace mg
