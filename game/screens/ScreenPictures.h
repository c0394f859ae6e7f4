#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

// The screens ask for their pictures by logical name ("pause_btn_resume_normal"); these
// resolve the name through the image mapping. A name the mapping lacks gives an empty
// element, as a missing file does.
namespace screen_pictures {

// The full path of the picture's file, or an empty text when the mapping lacks the name.
std::string fileOf(const std::string& logicalName);
engine::RefPtr<engine::Texture> texture(const std::string& logicalName);
engine::RefPtr<engine::Sprite> sprite(const std::string& logicalName);
// A button of a normal and a pressed picture.
engine::RefPtr<engine::MenuItemImage> button(const std::string& normalName,
                                             const std::string& selectedName,
                                             engine::MenuItemImage::Handler handler);

} // namespace screen_pictures
