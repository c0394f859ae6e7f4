#include "hosts/commands/Commands.h"
#include "hosts/commands/Usage.h"

#include "game/app/GameApp.h"
#include "game/app/HostBridge.h"
#include "game/resources/StoreKeys.h"
#include "hosts/commands/SettingScreenDump.h"
#include "hosts/script/ScriptProgram.h"
#include "hosts/script/ScriptSession.h"
#include "hosts/script/SettingsDump.h"

#include <iostream>

namespace {

hosts::SettingsKey::Kind kindOf(storeKeys::ValueKind kind) {
    switch (kind) {
    case storeKeys::ValueKind::Int:
        return hosts::SettingsKey::Kind::Int;
    case storeKeys::ValueKind::Bool:
        return hosts::SettingsKey::Kind::Bool;
    case storeKeys::ValueKind::String:
        break;
    }
    return hosts::SettingsKey::Kind::String;
}

// The game's dump fields: the settings it keeps.
void addGameFields(hosts::ScriptSession& session) {
    std::vector<hosts::SettingsKey> keys;
    for (const storeKeys::KeyInfo& info : storeKeys::all) {
        keys.push_back({std::string(info.key), kindOf(info.kind)});
    }
    session.dump().add("settings",
                       [&session, keys] { return hosts::settingsDump(session.store(), keys); });
    addSettingScreenFields(session);
}

} // namespace

int runScript(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args.front() == "--help" || args.front() == "-h")) {
        std::cout << scriptReference();
        return 0;
    }
    return hosts::runScriptProgram(args,
                                   {[] { return std::make_unique<GameApp>(); }, hostClassPath()},
                                   addGameFields, std::cout, std::cerr);
}
