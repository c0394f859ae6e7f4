/*
 * Registers the game's fields in a fixed order: settings, texts and buttons, the play screen, then
 * the settings screen. Registration reads nothing from the running screen; the lambdas look up the
 * current scene when a line is written, so the fields follow screen changes. They capture a copy
 * of the subject, which copies its references and not the objects behind them. Play fields go
 * through addPlayField, which finds the layer and gives null when there is none.
 */
#include "hosts/gamedump/GameDumpFields.h"

#include "hosts/dump/NodeDump.h"
#include "hosts/gamedump/PictureNames.h"
#include "hosts/gamedump/PlayScreenDump.h"
#include "hosts/gamedump/SettingScreenDump.h"
#include "hosts/dump/SettingsDump.h"

#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "game/app/GameApp.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/StoreKeys.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = hosts::DumpRegistry::Json;
using hosts::DumpSubject;

void addSettings(const DumpSubject& subject) {
    // The key list is built once and copied into the lambda; the values are read from the store at
    // each dump.
    std::vector<hosts::SettingsKey> keys;
    for (const storeKeys::KeyInfo& info : storeKeys::all) {
        keys.push_back({std::string(info.key), info.kind});
    }
    subject.dump.add("settings",
                     [subject, keys] { return hosts::settingsDump(subject.store, keys); });
    // The keys of `settings` (or any other the store holds) whose values are in memory only:
    // empty while every value is durably in the store's file.
    subject.dump.add("settingsNotDurable", [subject] {
        // The set gives the names sorted and without duplicates, so the array's order is stable
        // from one dump to the next.
        const std::set<std::string> keys = subject.store.notDurableKeys();
        return Json(std::vector<std::string>(keys.begin(), keys.end()));
    });
}

void addScreenFields(const DumpSubject& subject) {
    subject.dump.add("labels",
                     [subject] { return hosts::labelTexts(subject.director.runningScene()); });
    subject.dump.add("texts",
                     [subject] { return hosts::textObjects(subject.director.runningScene()); });
    // nameOf fills its map on the first call and keeps it. Sharing the object lets copies of the
    // provider use that one map, and lets the lambda, whose captures are const, call a non-const
    // method.
    auto names = std::make_shared<PictureNames>();
    subject.dump.add("buttons", [subject, names] {
        return hosts::buttonObjects(
            subject.director.runningScene(),
            [names](const std::string& file) { return names->nameOf(file); });
    });
}

// Looks through the scene's direct children and returns the first play layer. The pointer is
// borrowed from the scene and is used within a single provider call.
const PWKPlayLayer* runningPlayScreen(const DumpSubject& subject) {
    if (engine::Scene* scene = subject.director.runningScene()) {
        for (const auto& child : scene->children()) {
            if (const auto* layer = dynamic_cast<const PWKPlayLayer*>(child.get())) {
                return layer;
            }
        }
    }
    return nullptr;
}

// A field of the running play screen, null on any other screen.
void addPlayField(const DumpSubject& subject, const std::string& name,
                  std::function<Json(const PWKPlayLayer&)> field) {
    // The layer is looked up at each dump, and field runs only when one is found, so the field
    // functions need no null check for it.
    subject.dump.add(name, [subject, field] {
        const PWKPlayLayer* layer = runningPlayScreen(subject);
        return layer ? field(*layer) : Json(nullptr);
    });
}

void addPlayFields(const DumpSubject& subject) {
    // Read from the store itself: asking the game for its current deal draws a random number.
    addPlayField(subject, "deal", [subject](const PWKPlayLayer&) {
        // Null here can also mean that a play screen runs but the store has no deal; without the
        // check that would read as deal 0.
        const std::string key(storeKeys::currentPlayNum);
        return subject.store.contains(key) ? Json(subject.store.getInt(key, 0)) : Json(nullptr);
    });
    // The step count and the "over" flag come from the shared GameApp, not the layer, but still
    // pass through addPlayField so that they are null on other screens.
    addPlayField(subject, "moves",
                 [](const PWKPlayLayer&) { return Json(GameApp::shared()->getplayStep()); });
    addPlayField(subject, "clock", playScreenDump::clock);
    addPlayField(subject, "layout",
                 [](const PWKPlayLayer& layer) { return Json(layer.getRestoreStringLayout()); });
    // Writes the length of the history, not its entries.
    addPlayField(subject, "history", [](const PWKPlayLayer& layer) {
        return Json(layer.getoperationController()->gethistoryList().size());
    });
    addPlayField(subject, "over",
                 [](const PWKPlayLayer&) { return Json(GameApp::shared()->getisGameOver()); });
    // The layer's own flag, read separately from "over", which GameApp holds.
    addPlayField(subject, "ended",
                 [](const PWKPlayLayer& layer) { return Json(layer.getisGameEnded()); });
    addPlayField(subject, "picked", playScreenDump::picked);
    addPlayField(subject, "cards", playScreenDump::cards);
    addPlayField(subject, "regions", playScreenDump::regions);
    addPlayField(subject, "outlines", playScreenDump::outlines);
}

} // namespace

void addGameDumpFields(const hosts::DumpSubject& subject) {
    addSettings(subject);
    addScreenFields(subject);
    addPlayFields(subject);
    addSettingScreenFields(subject);
}
