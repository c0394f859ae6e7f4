#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

// A button of three pictures: normal, selected (while pressed, or while code keeps it in its
// selected look) and disabled (while not enabled; the normal one when there is none). A
// missing picture leaves that state empty; a button with no normal picture has no size and
// cannot be hit. Its anchor point is its centre; its size is that of the normal picture.
// Buttons live in a Menu, which turns touches into presses.
class MenuItemImage : public Node {
public:
    using Handler = std::function<void(MenuItemImage&)>;

    MenuItemImage(RefPtr<Node> normal, RefPtr<Node> selected, RefPtr<Node> disabled = nullptr,
                  Handler handler = {});
    // Pictures from files through the texture cache; an empty name means no picture.
    static RefPtr<MenuItemImage> create(const std::string& normalFile,
                                        const std::string& selectedFile, Handler handler = {});
    static RefPtr<MenuItemImage> create(const std::string& normalFile,
                                        const std::string& selectedFile,
                                        const std::string& disabledFile, Handler handler = {});
    static RefPtr<MenuItemImage> createWithTextures(RefPtr<Texture> normal,
                                                    RefPtr<Texture> selected,
                                                    RefPtr<Texture> disabled = nullptr,
                                                    Handler handler = {});

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Keeps the selected picture shown whatever the touches do, until cleared.
    void setSelectedLook(bool selected);
    bool hasSelectedLook() const { return selectedLook_; }

    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selected_.get(); }
    Node* disabledImage() const { return disabled_.get(); }

    // For the menu: whether a world point lies on the button, the pressed look, and the press.
    bool containsWorldPoint(Point world) const;
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);
    // Calls the handler once, if the button is enabled.
    void activate();

private:
    void place(const RefPtr<Node>& image);
    void updateLook();

    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
    Handler handler_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool selectedLook_ = false;
};

} // namespace engine
