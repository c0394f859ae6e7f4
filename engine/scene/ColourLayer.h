#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer that fills its content rectangle with one colour and opacity.
class ColourLayer : public Layer {
public:
    ColourLayer(Colour4 colour, Size size);

    void draw(Canvas& canvas, const Affine& nodeToWorld) const override;
};

} // namespace engine
