#pragma once

#include <string>

// What the application looks for among the running scene's children when the program goes
// to the background or comes back. The play screen and the pause screen take these roles.
class PlayScreenRole {
public:
    virtual ~PlayScreenRole() = default;
    // The whole state of the game in progress, as the saved game keeps it.
    virtual std::string getCurrentStateString() = 0;
    // Stores the game for a later continue, as when the program goes to the background:
    // storeKeys::noSavedGame while there is nothing to continue yet (the deal is under way).
    virtual void saveCurrentGame() = 0;
};

class PauseScreenRole {
public:
    virtual ~PauseScreenRole() = default;
};

// The panel over a lost table, as the play screen finds it among its children.
class LosePanelRole {
public:
    virtual ~LosePanelRole() = default;
};
