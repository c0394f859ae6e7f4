/*
 * Adds two fields that look for the settings layer among the running scene's direct children at
 * each dump.
 */
#include "hosts/gamedump/SettingScreenDump.h"

#include "engine/scene/Director.h"
#include "game/screens/PWKSettingLayer.h"

namespace {

// Searched anew for each field, so no pointer is kept to a layer whose screen may have gone by the
// next dump.
PWKSettingLayer* runningSettings(const hosts::DumpSubject& subject) {
    engine::Scene* scene = subject.director.runningScene();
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

void addSettingScreenFields(const hosts::DumpSubject& subject) {
    using Json = hosts::DumpRegistry::Json;
    // The capture copies the subject's references, so the provider does not depend on the
    // parameter after this function returns.
    subject.dump.add("angle", [subject] {
        PWKSettingLayer* settings = runningSettings(subject);
        return settings ? Json(settings->getangle()) : Json(nullptr);
    });
    subject.dump.add("theme", [subject] {
        PWKSettingLayer* settings = runningSettings(subject);
        return settings ? Json(settings->gettheme()) : Json(nullptr);
    });
}
