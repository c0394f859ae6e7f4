/*
 * Adds the settings screen's two values to the dump. Each is read from the layer found in the
 * running scene at the moment of the dump, so it follows screen changes.
 */
#include "hosts/commands/SettingScreenDump.h"

#include "game/screens/PWKSettingLayer.h"
#include "hosts/script/ScriptSession.h"

namespace {

// Gives the first settings layer directly under the running scene, or null without one; the scene
// keeps ownership.
PWKSettingLayer* runningSettings(hosts::ScriptSession& session) {
    engine::Scene* scene = session.director().runningScene();
    if (!scene) {
        return nullptr;
    }
    for (const auto& child : scene->children()) {
        if (auto* settings = dynamic_cast<PWKSettingLayer*>(child.get())) {
            return settings;
        }
    }
    return nullptr;
}

} // namespace

void addSettingScreenFields(hosts::ScriptSession& session) {
    using Json = hosts::DumpRegistry::Json;
    session.dump().add("angle", [&session] {
        PWKSettingLayer* settings = runningSettings(session);
        return settings ? Json(settings->getangle()) : Json(nullptr);
    });
    session.dump().add("theme", [&session] {
        PWKSettingLayer* settings = runningSettings(session);
        return settings ? Json(settings->gettheme()) : Json(nullptr);
    });
}
