#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

// Pictures asked for by their logical names ("play_btn_pause_normal"), resolved through the
// image-name mapping. A name the mapping lacks gives an empty picture.
std::string pictureFile(const std::string& logicalName);
engine::RefPtr<engine::Texture> pictureTexture(const std::string& logicalName);
engine::RefPtr<engine::Sprite> pictureSprite(const std::string& logicalName);
engine::RefPtr<engine::MenuItemImage> pictureButton(const std::string& normal,
                                                    const std::string& selected,
                                                    engine::MenuItemImage::Handler handler);
