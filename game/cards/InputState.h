#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"

enum InputKind { InputNone = 0, InputBegan = 1, InputMoved = 2, InputEnded = 3 };

// One touch sample as the play screen hands it to the regions. count is the tap count for a
// begin or end, the number of touches for a move.
class InputState : public engine::RefCounted {
public:
    int kind = InputNone;
    engine::Point point;
    int count = 0;
};
