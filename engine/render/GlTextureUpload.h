#pragma once

namespace engine {

class Texture;

// Makes the GL texture of a texture's pixels (premultiplied on the way) and records its name
// in the texture. Returns 0, and leaves the texture alone, when its pixels are not valid.
unsigned uploadTexture(const Texture& texture);

// Frees a GL texture name; installed as the texture's deleter while GL is in use.
void deleteGlTexture(unsigned name);

} // namespace engine
