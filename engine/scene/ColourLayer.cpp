/*
 * Draws a flat rectangle by passing the canvas no texture. The colour's alpha is kept as the
 * node's opacity, so later colour or opacity changes show at the next draw.
 */
#include "engine/scene/ColourLayer.h"

#include "engine/render/Canvas.h"

namespace engine {

ColourLayer::ColourLayer(Colour4 colour, Size size) {
    setContentSize(size);
    setColour({colour.r, colour.g, colour.b});
    setOpacity(colour.a);
}

void ColourLayer::draw(Canvas& canvas, const Affine& nodeToWorld) const {
    Colour3 c = colour();
    canvas.drawQuad(nullptr, Rect(), Rect({0, 0}, contentSize()), nodeToWorld,
                    {c.r, c.g, c.b, opacity()});
}

} // namespace engine
