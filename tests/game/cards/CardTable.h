#pragma once

// A launched game with a running table layer to put card sprites on, and a way to make cards.

#include "tests/game/app/GameWorld.h"

#include "game/cards/CardList.h"
#include "game/cards/PokerCard.h"

#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

class CardTable : public ::testing::Test {
protected:
    explicit CardTable(engine::Size window = {480, 320}) : world(window) {
        world.app();
        auto scene = engine::makeRef<engine::Scene>();
        table = engine::makeRef<engine::Layer>();
        scene->addChild(table);
        world.driver().director().replaceScene(scene);
        world.driver().runFrames(1);
        world.audio().takeEvents();
    }

    // A card of the given identity; its face is set at once, without a flip.
    engine::RefPtr<PokerCard> card(int suit, int value, int index = 0, bool shown = true) {
        auto made = engine::makeRef<PokerCard>(nullptr, engine::Point{240, 400});
        made->setcardSuit(suit);
        made->setcardValue(value);
        made->setiIndex(index);
        if (shown) {
            made->setisShow(true);
            made->getcardSprite()->stopAllActions();
            made->changeTexture();
            made->setisFlipping(false);
        }
        return made;
    }

    engine::RefPtr<PokerCard> cardOnTable(int suit, int value, int index = 0, bool shown = true) {
        auto made = card(suit, value, index, shown);
        table->addChild(engine::RefPtr<engine::Node>(made->getcardSprite()), 9000);
        return made;
    }

    static engine::RefPtr<CardList> listOf(std::initializer_list<PokerCard*> cards) {
        auto list = engine::makeRef<CardList>();
        for (PokerCard* c : cards) {
            list->add(c);
        }
        return list;
    }

    // Every card at its target, as if the glide were over.
    static void settle(CardList* cards) {
        for (const auto& c : *cards) {
            c->setposition(c->gettargetPosition());
        }
    }

    testing_world::GameWorld world;
    engine::RefPtr<engine::Layer> table;
};

enum : int { Heart = 0, Spade = 1, Club = 2, Diamond = 3 };
