#pragma once

// A launched game with one deal dealt on its play screen, kept for a whole fuzz run, and the
// table's invariant: each of the 52 cards in exactly one region.
#include "FuzzCheck.h"

#include "tests/game/app/GameWorld.h"

#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"

#include <set>
#include <string>

// The deal the seed corpora were saved from, so that their cards are this table's cards.
inline constexpr int kDeal = 5;
// A card's selection scale takes two frames; a flip, which takes longer, ends over later inputs.
inline constexpr int kSettleFrames = 2;

inline PWKPlayLayer* playIn(engine::Scene* scene) {
    for (const auto& child : scene->children()) {
        if (auto* play = dynamic_cast<PWKPlayLayer*>(child.get())) {
            return play;
        }
    }
    return nullptr;
}

// A launched game with deal kDeal dealt on its play screen.
class DealtTable {
public:
    DealtTable() {
        engine::FileUtils::setResourceDirectory(TABLEAU_RESOURCE_DIR);
        PWKResourceManager::resetDefaultResourceManager();
        world_.app();
        PWKResourceManager* resources = PWKResourceManager::defaultResourceManager();
        resources->setisFirstPlay(false);
        resources->setCurGamePlayNum(kDeal);
        world_.app().getConfig()->setisGameContinue(false);
        world_.driver().director().replaceScene(PWKPlayLayer::scene());
        world_.driver().runFrames(120);
        play_ = playIn(world_.driver().director().runningScene());
        FUZZ_CHECK(play_ != nullptr);
        dealtLayout_ = play_->getRestoreStringLayout();
        dealtHistory_ = play_->getCurrentStateString();
        FUZZ_CHECK(everyCardOnce());
        // From here on only the cards' own animations run, between inputs, as frames would
        // between a player's actions; the table is restored by the calls alone.
        play_->stopTick();
    }

    PWKPlayLayer& play() { return *play_; }
    const std::string& dealtLayout() const { return dealtLayout_; }

    bool everyCardOnce() const {
        std::multiset<const PokerCard*> seen;
        for (DrawableRegion* region : play_->allRegions()) {
            for (const auto& card : *region->getcardList()) {
                seen.insert(card.get());
            }
        }
        std::set<const PokerCard*> all;
        for (const auto& card : *play_->getpokerCardList()) {
            all.insert(card.get());
        }
        return seen.size() == 52 && std::set<const PokerCard*>(seen.begin(), seen.end()) == all;
    }

    // Lets the animations that a restore starts (a card's scale, a flip) run their course.
    void settle() { world_.driver().runFrames(kSettleFrames); }

    // Back to the table as dealt, through the same load and restore.
    void redeal() {
        play_->getoperationController()->load(&dealtHistory_);
        if (play_->getRestoreStringLayout() != dealtLayout_) {
            FUZZ_CHECK(play_->restoreLastPoint());
        }
        FUZZ_CHECK(play_->getRestoreStringLayout() == dealtLayout_);
    }

private:
    testing_world::GameWorld world_;
    PWKPlayLayer* play_ = nullptr;
    std::string dealtLayout_;
    std::string dealtHistory_;
};
