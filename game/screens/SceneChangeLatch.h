#pragma once

// A screen asks for one scene change at most: the change happens at the next frame boundary,
// and a button or back key between the request and the change must not ask again (a second
// pop would end the program, a second push stack two pause screens).
class SceneChangeLatch {
public:
    // True for the first call only.
    bool take() {
        if (taken) {
            return false;
        }
        taken = true;
        return true;
    }
    bool isTaken() const { return taken; }

private:
    bool taken = false;
};
