/*
 * Reads one play layer into JSON for the dump's play fields. Card and region coordinates are in
 * the layer's space, so their points go through convertToWorldSpace before dumpCoordinate rounds
 * them. The functions expect an existing layer; their caller deals with other screens.
 */
#include "hosts/gamedump/PlayScreenDump.h"

#include "game/play/PWKPlayLayer.h"
#include "hosts/dump/NodeDump.h"

namespace playScreenDump {

// A layer without a time label gives null, which differs from a label whose text is empty.
Json clock(const PWKPlayLayer& layer) {
    engine::BitmapFontLabel* label = layer.gettimeLabel();
    return label ? Json(label->string()) : Json(nullptr);
}

// Without a moving group the result is an empty array, not null, so in the dump null is left to
// mean that no play screen runs.
Json picked(const PWKPlayLayer& layer) {
    Json texts = Json::array();
    if (PWKMovingCardGroup* group = layer.getmovingCardGroup()) {
        for (const auto& card : *group->getcardList()) {
            texts.push_back(card->toString());
        }
    }
    return texts;
}

Json cards(const PWKPlayLayer& layer) {
    Json list = Json::array();
    for (const auto& card : *layer.getpokerCardList()) {
        engine::Point centre = layer.convertToWorldSpace(card->getposition());
        // Just the y of this corner is written. Converting the corner itself keeps "top" in window
        // points when the layer is moved or scaled.
        engine::Point top = layer.convertToWorldSpace({card->left(), card->top()});
        list.push_back({{"card", card->toString()},
                        {"x", hosts::dumpCoordinate(centre.x)},
                        {"y", hosts::dumpCoordinate(centre.y)},
                        {"top", hosts::dumpCoordinate(top.y)},
                        {"selected", card->getisSelected()},
                        {"dark", card->getisDark()},
                        {"highlighted", card->getisHighLight()}});
    }
    return list;
}

Json regions(const PWKPlayLayer& layer) {
    Json list = Json::array();
    for (const DrawableRegion* region : layer.allRegions()) {
        // Both corners are converted and the size is their difference, so a scaled layer gives the
        // size as shown: (100, 50) and (180, 170) give w 80 and h 120.
        engine::Point low = layer.convertToWorldSpace({region->getleft(), region->getbottom()});
        engine::Point high = layer.convertToWorldSpace({region->getright(), region->gettop()});
        list.push_back({{"x", hosts::dumpCoordinate(low.x)},
                        {"y", hosts::dumpCoordinate(low.y)},
                        {"w", hosts::dumpCoordinate(high.x - low.x)},
                        {"h", hosts::dumpCoordinate(high.y - low.y)}});
    }
    return list;
}

Json outlines(const PWKPlayLayer& layer) {
    Json tags = Json::array();
    // Both end tags are included. Hidden outlines and tags without a child are left out, so the
    // array is empty when no outline is shown.
    for (int tag = PWKPlayLayer::firstOutlineTag; tag <= PWKPlayLayer::foundationOutlineTag;
         ++tag) {
        const engine::Node* outline = layer.getChildByTag(tag);
        if (outline && outline->isVisible()) {
            tags.push_back(tag);
        }
    }
    return tags;
}

} // namespace playScreenDump
