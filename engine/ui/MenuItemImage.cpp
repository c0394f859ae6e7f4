/*
 * Builds a button whose pictures are all children at once and shows one of them by switching
 * visibility. The setters change only the flags enabled_, pressed_ and selectedLook_ and then call
 * updateLook, which works out the visible picture from them. Hit testing relies on the content
 * size taken from the normal picture at construction. The activate method runs the handler and
 * leaves the flags alone, so a caller ends the pressed look through setPressed.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// A null texture gives a null node, which place and updateLook both skip.
RefPtr<Node> spriteOf(RefPtr<Texture> texture) {
    return texture ? RefPtr<Node>(makeRef<Sprite>(std::move(texture))) : nullptr;
}
RefPtr<Node> spriteOfFile(const std::string& file) {
    return file.empty() ? nullptr : spriteOf(TextureCache::shared().addImage(file));
}
} // namespace

MenuItemImage::MenuItemImage(RefPtr<Node> normal, RefPtr<Node> selected, RefPtr<Node> disabled,
                             Handler handler)
    : normal_(std::move(normal)), selected_(std::move(selected)), disabled_(std::move(disabled)),
      handler_(std::move(handler)) {
    setAnchorPoint({0.5f, 0.5f});
    if (normal_) {
        setContentSize(normal_->contentSize());
    }
    place(normal_);
    place(selected_);
    place(disabled_);
    // With the flags at their defaults, this leaves the normal picture visible and hides the other
    // two.
    updateLook();
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile,
                                            const std::string& selectedFile, Handler handler) {
    return create(normalFile, selectedFile, std::string(), std::move(handler));
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile,
                                            const std::string& selectedFile,
                                            const std::string& disabledFile, Handler handler) {
    return makeRef<MenuItemImage>(spriteOfFile(normalFile), spriteOfFile(selectedFile),
                                  spriteOfFile(disabledFile), std::move(handler));
}

RefPtr<MenuItemImage> MenuItemImage::createWithTextures(RefPtr<Texture> normal,
                                                        RefPtr<Texture> selected,
                                                        RefPtr<Texture> disabled, Handler handler) {
    return makeRef<MenuItemImage>(spriteOf(std::move(normal)), spriteOf(std::move(selected)),
                                  spriteOf(std::move(disabled)), std::move(handler));
}

// Each picture hangs by its lower-left corner on the button's, so the pictures overlap.
void MenuItemImage::place(const RefPtr<Node>& image) {
    if (!image) {
        return;
    }
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image);
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // Without this, enabling the button again would bring back the look of an old press. A
        // selected look set by code survives.
        pressed_ = false;
    }
    updateLook();
}

void MenuItemImage::setSelectedLook(bool selected) {
    selectedLook_ = selected;
    updateLook();
}

void MenuItemImage::setPressed(bool pressed) {
    // A disabled button refuses a press, but a release gets through in either state.
    pressed_ = pressed && enabled_;
    updateLook();
}

bool MenuItemImage::containsWorldPoint(Point world) const {
    Size size = contentSize();
    if (size.width <= 0 || size.height <= 0) {
        return false;
    }
    // The point is brought into the button's own space, where the lower-left corner is (0, 0)
    // although the anchor is the centre.
    return Rect({0, 0}, size).contains(convertToNodeSpace(world));
}

void MenuItemImage::activate() {
    if (!enabled_ || !handler_) {
        return;
    }
    // A copy: the handler may replace itself, or remove this button. A button that nothing
    // owns yet is not counted here: letting go of the count would destroy it.
    Handler handler = handler_;
    RefPtr<MenuItemImage> keep(referenceCount() > 0 ? this : nullptr);
    handler(*this);
}

// Which picture shows: disabled (when there is one) over selected over normal.
void MenuItemImage::updateLook() {
    // A disabled button without a disabled picture still goes through the second test, so with
    // selectedLook_ set it shows the selected picture, not the normal one. If the picture chosen
    // is null, the others are all hidden.
    Node* shown = normal_.get();
    if (!enabled_ && disabled_) {
        shown = disabled_.get();
    } else if ((pressed_ || selectedLook_) && selected_) {
        shown = selected_.get();
    }
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

} // namespace engine
