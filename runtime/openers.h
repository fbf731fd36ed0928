// The commonest props as short rows: each plays to its stop frame, offers there what it holds, and is shown
// there again from its flag.
#pragma once

#include "runtime/rules.h"

namespace mg {

/// A prop that something else plays (a drop, full sockets, a solved lock), shown open once `when` holds.
struct OpenerRow {
    std::string scene, name;
    Frame stop;
    Condition when;
    Items offers;
};
void addOpeners(Rules& level, const std::vector<OpenerRow>& props, Locking locking = Locking::standard);

/// A click prop: a tap plays it once and sets `flag`, which also shows it open.
struct ClickPropRow {
    std::string scene, name;
    Frame stop;
    Flag flag;
    Items offers;
};
void addClickProps(Rules& level, const std::vector<ClickPropRow>& props, Locking locking = Locking::standard);

}  // namespace mg
