#pragma once

// A launched game on the real resource pack, with ways to show a screen, press its buttons
// through the touch dispatcher and read what the host, the store and the audio saw.

#include "tests/game/app/GameWorld.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class ScreenFixture {
public:
    explicit ScreenFixture(engine::Size window = {480, 320}) : world(window) {
        // The real pictures: positions follow their sizes.
        engine::FileUtils::setResourceDirectory(TABLEAU_RESOURCE_DIR);
        // A player who has seen the help and played before; the first start's tests say so.
        world.store().setBool("is_show_help", true);
        world.store().setBool("game_first_play", false);
        world.app();
        world.driver().runFrames(1);
        forgetEvents();
    }

    void setMusic(bool on) { world.app().setisMusicOn(on); }

    // Shows the scene and runs one frame; the first child of the wanted kind in it.
    template <typename Screen> Screen* show(engine::RefPtr<engine::Scene> scene) {
        director().replaceScene(std::move(scene));
        world.driver().runFrames(1);
        return findIn<Screen>(director().runningScene());
    }
    template <typename Screen> Screen* push(engine::RefPtr<engine::Scene> scene) {
        director().pushScene(std::move(scene));
        world.driver().runFrames(1);
        return findIn<Screen>(director().runningScene());
    }
    template <typename Screen> static Screen* findIn(engine::Node* node) {
        if (!node) {
            return nullptr;
        }
        for (const auto& child : node->children()) {
            if (auto* found = dynamic_cast<Screen*>(child.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // A touch down and up on the button's centre, as a finger would press it; no frame runs.
    void tap(const engine::MenuItemImage* button) {
        engine::Point centre = centreOf(button);
        world.driver().touchDown(centre);
        world.driver().touchUp(centre);
    }
    static engine::Point centreOf(const engine::Node* node) {
        engine::Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    void frame() { world.driver().runFrames(1); }

    void forgetEvents() {
        world.takeStartedSounds();
        world.host().calls.clear();
    }
    std::vector<std::string> hostCalls() { return std::exchange(world.host().calls, {}); }
    std::vector<std::string> sounds() { return world.takeStartedSounds(); }

    engine::Director& director() { return world.driver().director(); }
    GameApp& app() { return world.app(); }
    PWKResourceManager* records() { return PWKResourceManager::defaultResourceManager(); }

    testing_world::GameWorld world;
};
