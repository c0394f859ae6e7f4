#pragma once

// A launched game on the real resource pack with a play screen running, and the means to lay
// out a table by hand ("7S 6H" notation), touch it, and wait for the cards to come to rest.

#include "tests/game/app/GameWorld.h"

#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

class PlayTable : public ::testing::Test {
protected:
    explicit PlayTable(engine::Size window = {480, 320}) : world(window) {
        engine::FileUtils::setResourceDirectory(TABLEAU_RESOURCE_DIR);
        PWKResourceManager::resetDefaultResourceManager();
        world.app();
        resources()->setisFirstPlay(false);
    }

    PWKResourceManager* resources() { return PWKResourceManager::defaultResourceManager(); }
    engine::Director& director() { return world.driver().director(); }

    // A new play screen on the deal (or continuing the saved game), running but not yet dealt.
    PWKPlayLayer& open(int deal = 1, bool continued = false) {
        resources()->setCurGamePlayNum(deal);
        world.app().getConfig()->setisGameContinue(continued);
        director().replaceScene(PWKPlayLayer::scene());
        world.driver().runFrames(1);
        return current();
    }
    PWKPlayLayer& current() {
        auto* layer = playIn(director().runningScene());
        EXPECT_NE(layer, nullptr) << "a play screen runs";
        return *layer;
    }
    static PWKPlayLayer* playIn(engine::Scene* scene) {
        for (const auto& child :
             scene ? scene->children() : std::vector<engine::RefPtr<engine::Node>>{}) {
            if (auto* play = dynamic_cast<PWKPlayLayer*>(child.get())) {
                return play;
            }
        }
        return nullptr;
    }
    // Deals the whole table and lets the last card land.
    PWKPlayLayer& dealt(int deal = 1) {
        PWKPlayLayer& play = open(deal);
        frames(70);
        settle();
        return play;
    }

    void frames(int n) { world.driver().runFrames(n); }
    // One frame first: an undo or a restore starts the cards on the next tick.
    // Stops when the play screen is gone (a won game).
    void settle() {
        frames(1);
        PWKPlayLayer* play = nullptr;
        for (int i = 0;
             i < 600 && (play = playIn(director().runningScene())) && play->isCardMoving(); ++i) {
            frames(1);
        }
        frames(1);
    }

    // "KS QH" -> the texts of those cards of the deal, face up, joined by ",", or "@".
    std::string regionText(const std::string& cards) {
        std::istringstream in(cards);
        std::string name;
        std::string text;
        while (in >> name) {
            PokerCard* card = find(name);
            EXPECT_NE(card, nullptr) << name;
            if (!card) {
                continue;
            }
            card->setisShow(true);
            if (!text.empty()) {
                text += ',';
            }
            text += card->toString();
        }
        return text.empty() ? "@" : text;
    }
    PokerCard* find(const std::string& name) {
        static const std::string ranks = "A23456789TJQK";
        static const std::string suits = "HSCD";
        auto value = static_cast<int>(ranks.find(name.at(0))) + 1;
        auto suit = static_cast<int>(suits.find(name.at(1)));
        for (const auto& card : *current().getpokerCardList()) {
            if (card->getcardValue() == value && card->getcardSuit() == suit) {
                return card.get();
            }
        }
        return nullptr;
    }
    // Lays the sixteen regions out (columns, cells, foundations; "" leaves one empty) and records
    // the table as a move would. Every table holds all 52 cards: those not named lie under the
    // first column's cards, lowest value first, so no run reaches into them when that column
    // starts with a king.
    void arrange(const std::vector<std::string>& regions) {
        PWKPlayLayer& play = current();
        std::vector<std::string> texts;
        std::string named;
        for (std::size_t i = 0; i < 16; ++i) {
            texts.push_back(regionText(i < regions.size() ? regions[i] : ""));
            named += " " + (i < regions.size() ? regions[i] : "") + " ";
        }
        std::string rest;
        static const std::string ranks = "A23456789TJQK";
        for (char rank : ranks) {
            for (char suit : std::string("HSCD")) {
                std::string name{rank, suit};
                if (named.find(" " + name + " ") == std::string::npos) {
                    rest += name + " ";
                }
            }
        }
        if (!rest.empty()) {
            std::string first = texts[0] == "@" ? "" : "," + texts[0];
            texts[0] = regionText(rest) + first;
        }
        auto all = play.allRegions();
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i]->load(play.getpokerCardList(), texts[i]);
        }
        play.setRestorePoint();
        settle();
    }

    // Touches in window points, one frame each.
    void down(engine::Point p) { world.driver().touchDown(p), frames(1); }
    void move(engine::Point p) { world.driver().touchMove(p), frames(1); }
    void up(engine::Point p) { world.driver().touchUp(p), frames(1); }
    void tap(engine::Point p) {
        down(p);
        up(p);
    }
    // Waits out the double-tap window, so the next tap counts alone.
    void pauseBetweenTaps() { frames(20); }
    void drag(engine::Point from, engine::Point to) {
        down(from);
        for (int i = 1; i <= 8; ++i) {
            move(from + (to - from) * (static_cast<float>(i) / 8));
        }
        up(to);
        settle();
    }
    engine::Point at(const std::string& card) { return find(card)->getposition(); }
    // A point on the strip of a card that the card lying on it leaves showing.
    engine::Point grip(const std::string& card) {
        PokerCard* found = find(card);
        return {found->getposition().x, found->top() - 0.15f * (found->top() - found->bottom())};
    }
    engine::Point regionPoint(int id) { return current().regionById(id)->getbasePosition(); }

    int moves() { return world.app().getplayStep(); }
    int snapshots() { return current().getoperationController()->snapshotCount(); }

    testing_world::GameWorld world;
};
