#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// A textured quad: the texture rectangle (in texture pixels) drawn at its size in points, its
// pixels divided by the texture's density.
// Its anchor point is its centre.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(RefPtr<Texture> texture);
    Sprite(RefPtr<Texture> texture, Rect textureRect);
    // A sprite of a picture from the texture cache; no texture (an empty sprite) when the file
    // cannot be read.
    static RefPtr<Sprite> createWithFile(const std::string& path);

    Texture* texture() const { return texture_.get(); }
    // Keeps the texture rectangle when it still fits the new texture, else takes all of it.
    void setTexture(RefPtr<Texture> texture);
    Rect textureRect() const { return textureRect_; }
    void setTextureRect(Rect rect);

    void draw(Canvas& canvas, const Affine& nodeToWorld) const override;

private:
    RefPtr<Texture> texture_;
    Rect textureRect_;
};

} // namespace engine
