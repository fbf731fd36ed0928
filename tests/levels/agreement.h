// Rules and drawings meet by name and by frame. This finds what one has and the other lacks.
#pragma once

#include "faults.h"
#include "platform/pack.h"
#include "runtime/rules.h"

namespace mg {

void checkAgreement(const Rules& rules, const Pack& pack, Faults& faults);

}  // namespace mg
