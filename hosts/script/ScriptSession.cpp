#include "hosts/script/ScriptSession.h"

#include "hosts/common/HostPaths.h"
#include "hosts/script/ClassName.h"

namespace hosts {

ScriptSession::ScriptSession(const Setup& setup, const ApplicationFactory& makeApplication)
    : store_(engine::SettingsStore::open(settingsFileIn(setup.dataDir))) {
    driver_ = std::make_unique<engine::HeadlessDriver>(setup.window);
    services_ = std::make_unique<InstalledServices>(
        InstalledServices::Parts{store_.get(), &audio_, &host_, setup.resources});
    application_ = makeApplication();
    launched_ = application_ && application_->applicationDidFinishLaunching();
    addStandardFields();
}

ScriptSession::~ScriptSession() {
    driver_.reset();
    application_.reset();
    services_.reset();
}

void ScriptSession::addStandardFields() {
    dump_.add("frame", [this] { return DumpRegistry::Json(director().frameCount()); });
    dump_.add("scene", [this] {
        DumpRegistry::Json names = DumpRegistry::Json::array();
        if (engine::Scene* scene = director().runningScene()) {
            for (const auto& child : scene->children()) {
                const engine::Node& node = *child;
                names.push_back(unqualifiedClassName(typeid(node)));
            }
        }
        return names;
    });
    dump_.add("host", [this] { return DumpRegistry::Json(host_.takeCalls()); });
    dump_.add("sounds", [this] {
        return DumpRegistry::Json(engine::RecordingAudio::startedSounds(audio_.takeEvents()));
    });
}

} // namespace hosts
