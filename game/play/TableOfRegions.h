#pragma once

#include "game/cards/DrawableRegion.h"
#include "game/cards/PokerCard.h"
#include "game/table/Table.h"

// The model's values of what the play screen shows: the rules and the text are asked of these.
table::TableCard tableCardOf(const PokerCard& card);
table::Region regionOf(const DrawableRegion& region);
