#pragma once

// The two ways into the play screen, as the deal selection screen's Start and the main menu's
// Continue take them. Both replace the running scene.

// Deal number `deal` becomes the current deal; the saved game is given up (counted as played
// unless it already was) and a new play screen deals the cards.
void startNewDeal(int deal);

// A new play screen that restores the saved game (or deals afresh when there is none).
void continueLastGame();
