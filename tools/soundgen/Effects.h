#pragma once

#include "tools/soundgen/Signal.h"

namespace soundgen {

// The game's short effects, mono. Each is a small gesture rather than a beep: a wooden tap for
// a card put down, a rising pair of notes for one picked up, bells for a card collected.
Samples selectEffect();
Samples putEffect();
Samples moveEffect();
Samples collectEffect();
Samples dealEffect();
Samples hintEffect();
Samples undoEffect();
Samples buttonClickEffect();
Samples clock15Effect();
Samples clock60Effect();
Samples loseEffect();
// A soft low double knock: a key of the keyboard that moves nothing.
Samples refuseEffect();

} // namespace soundgen
