#pragma once

#include "engine/base/Geometry.h"
#include "game/config/CurrentConfig.h"
#include "game/resources/PWKSound.h"

// What the cards and regions read from around them besides the configuration
// (currentConfig): the window size, the sound switch and the move counter, from the director
// and the installed GameContext. Without them the defaults stand in (tools and benchmarks
// build tables without one).
engine::Size tableWindowSize();
// The scale of the table's pictures and spacings: 1 on a window 480 points high, the height
// the card pictures are drawn for. The configured gaps are measured in those points, so that
// a column looks the same at every size. On windows narrower than 3:2 the width sets it
// (720 points across at scale 1), so that the columns, spaced by the width, stay apart.
float tableViewScale();
// Plays one sound of PWKSound when there is an application and its music switch is on.
void playTableSound(void (PWKSound::*sound)());
// Adds one to the application's move counter, which stops at the largest int.
void countTableMove();
// True while the play screen places a dealt card (no move is counted then).
bool isDealingCards();
