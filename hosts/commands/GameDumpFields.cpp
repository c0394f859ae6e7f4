/*
 * Registers the named fields that a script's dump reports, each as a function that reads the live
 * session when it is called. Settings come from the store, labels, texts and buttons from whatever
 * scene is running, and the table's fields from the play screen found among that scene's children.
 * The functions hold the session by reference, so it must outlive every use of its dump.
 */
#include "hosts/commands/GameDumpFields.h"

#include "hosts/commands/SettingScreenDump.h"

#include "hosts/commands/PictureNames.h"
#include "hosts/commands/PlayScreenDump.h"

#include "game/app/GameApp.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/StoreKeys.h"
#include "hosts/script/NodeDump.h"
#include "hosts/script/ScriptSession.h"
#include "hosts/script/SettingsDump.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = hosts::DumpRegistry::Json;

void addSettings(hosts::ScriptSession& session) {
    std::vector<hosts::SettingsKey> keys;
    for (const storeKeys::KeyInfo& info : storeKeys::all) {
        keys.push_back({std::string(info.key), info.kind});
    }
    // The key list is copied into the function because the local vector is gone when the dump
    // runs; the values are read from the store each time.
    session.dump().add("settings",
                       [&session, keys] { return hosts::settingsDump(session.store(), keys); });
    // The keys of `settings` (or any other the store holds) whose values are in memory only:
    // empty while every value is durably in the store's file.
    session.dump().add("settingsNotDurable", [&session] {
        // The set's order carries over to the array, so the keys come out sorted.
        const std::set<std::string> keys = session.store().notDurableKeys();
        return Json(std::vector<std::string>(keys.begin(), keys.end()));
    });
}

void addScreenFields(hosts::ScriptSession& session) {
    session.dump().add("labels",
                       [&session] { return hosts::labelTexts(session.director().runningScene()); });
    session.dump().add("texts",
                       [&session] { return hosts::textObjects(session.director().runningScene()); });
    // Shared by every call of the function, so the picture mapping is read once at the first
    // lookup and not again for each dump.
    auto names = std::make_shared<PictureNames>();
    session.dump().add("buttons", [&session, names] {
        return hosts::buttonObjects(
            session.director().runningScene(),
            [names](const std::string& file) { return names->nameOf(file); });
    });
}

// Looks only at the direct children of the running scene and gives the first play layer, or null
// when there is no scene or no such child. The pointer is borrowed from the scene, so look it up
// afresh rather than keep it across frames.
const PWKPlayLayer* runningPlayScreen(hosts::ScriptSession& session) {
    if (engine::Scene* scene = session.director().runningScene()) {
        for (const auto& child : scene->children()) {
            if (const auto* layer = dynamic_cast<const PWKPlayLayer*>(child.get())) {
                return layer;
            }
        }
    }
    return nullptr;
}

// A field of the running play screen, null on any other screen.
void addPlayField(hosts::ScriptSession& session, const std::string& name,
                  std::function<Json(const PWKPlayLayer&)> field) {
    // The layer is looked up inside the function, since the running screen may change between two
    // dumps; field is copied, as the caller's is a temporary.
    session.dump().add(name, [&session, field] {
        const PWKPlayLayer* layer = runningPlayScreen(session);
        return layer ? field(*layer) : Json(nullptr);
    });
}

void addPlayFields(hosts::ScriptSession& session) {
    // Read from the store itself: asking the game for its current deal draws a random number.
    addPlayField(session, "deal", [&session](const PWKPlayLayer&) {
        const std::string key(storeKeys::currentPlayNum);
        // A store without the key gives null, so that an absent deal can be told from a stored 0.
        return session.store().contains(key) ? Json(session.store().getInt(key, 0)) : Json(nullptr);
    });
    // This value belongs to GameApp, not the layer, but going through addPlayField still makes it
    // null off the play screen.
    addPlayField(session, "moves",
                 [](const PWKPlayLayer&) { return Json(GameApp::shared()->getplayStep()); });
    addPlayField(session, "clock", playScreenDump::clock);
    addPlayField(session, "layout",
                 [](const PWKPlayLayer& layer) { return Json(layer.getRestoreStringLayout()); });
    addPlayField(session, "history", [](const PWKPlayLayer& layer) {
        return Json(layer.getoperationController()->gethistoryList().size());
    });
    addPlayField(session, "over",
                 [](const PWKPlayLayer&) { return Json(GameApp::shared()->getisGameOver()); });
    addPlayField(session, "ended",
                 [](const PWKPlayLayer& layer) { return Json(layer.getisGameEnded()); });
    addPlayField(session, "picked", playScreenDump::picked);
    addPlayField(session, "cards", playScreenDump::cards);
    addPlayField(session, "regions", playScreenDump::regions);
    addPlayField(session, "outlines", playScreenDump::outlines);
}

} // namespace

void addGameDumpFields(hosts::ScriptSession& session) {
    addSettings(session);
    addScreenFields(session);
    addPlayFields(session);
    addSettingScreenFields(session);
}
