// What tests/checks/include-floors.cmake must let pass: the play screen including the cards.
#pragma once
#include "game/cards/PokerCard.h"
