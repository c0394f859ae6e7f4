/*
 * Takes a script from the command line to an exit status. The options are parsed and, for a script
 * file, every line is checked before the data folder is prepared, so a wrong script leaves nothing
 * behind there. Then the folder is settled, either a given one under a lock or a temporary one,
 * and a session is started on it. The parsed steps go to a ScriptRunner, while standard input goes
 * to the console instead. At the end the settings store is flushed, and a setting that stayed
 * unwritten turns a good status into 3.
 */
#include "hosts/script/ScriptProgram.h"

#include "engine/base/StreamLogSink.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "engine/files/TemporaryDirectory.h"
#include "hosts/common/DataDirectory.h"
#include "hosts/common/DataFolderLock.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/ResourceCheck.h"
#include "hosts/script/ScriptConsole.h"
#include "hosts/script/ScriptParser.h"
#include "hosts/script/ScriptRunner.h"
#include "hosts/script/ScriptSession.h"

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <system_error>

namespace hosts {

namespace {

constexpr int kBadUsage = 2;
constexpr int kCannotStart = 1;
constexpr int kNotDurable = 3;
constexpr const char* kUsage =
    "usage: tableau script FILE|- [--window WxH] [--resources DIR] [--data-dir DIR]";
constexpr const char* kStandardInput = "-";

// Scripts are a few kilobytes; the bound leaves room for generated ones (and for lines far too
// long to be commands, which the parser then refuses).
constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

std::optional<std::string> readScript(const std::string& file, std::string* error) {
    engine::FileUtils::Read read = engine::FileUtils::readBounded(file, kMaxScriptBytes);
    if (!read.bytes) {
        *error = read.trouble;
    }
    // A member is not moved by a plain return, so without std::move the whole script text would be
    // copied.
    return std::move(read.bytes);
}

// A run whose values never reached the store's file (a full disk, a store that cannot be
// written) has lost them at exit: it must not look like a run that kept them.
bool durableAtExit(engine::SettingsStore& store, std::ostream& err) {
    // Flushing first gives waiting values a last chance to be written; only keys that are still
    // not durable afterwards count as lost.
    store.flush();
    const std::set<std::string> keys = store.notDurableKeys();
    if (keys.empty()) {
        return true;
    }
    err << "tableau script: " << keys.size()
        << (keys.size() == 1 ? " setting was" : " settings were")
        << " never written to the data folder; status " << kNotDurable << '\n';
    return false;
}

} // namespace

int runScriptProgram(const std::vector<std::string>& args, const HostedProgram& program,
                     const std::function<void(ScriptSession&)>& addFields,
                     const ScriptCommands& commands, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    // The sink is declared before its installation, so it outlives the object that points to it.
    engine::StreamLogSink logSink(err);
    engine::ScopedLogSink installedLog(&logSink);
    ParsedOptions parsed = parseHostOptions(args, {480, 320});
    if (!parsed.error.empty() || parsed.options.positional.size() != 1) {
        err << "tableau script: "
            << (parsed.error.empty() ? "one script file wanted" : parsed.error) << "\n"
            << kUsage << '\n';
        return kBadUsage;
    }
    const HostOptions& options = parsed.options;
    const std::string& file = options.positional.front();
    const bool console = file == kStandardInput;
    std::string error;
    ParsedScript script;
    if (!console) {
        std::optional<std::string> text = readScript(file, &error);
        if (!text) {
            err << "tableau script: cannot read " << file << ": " << error << '\n';
            return kBadUsage;
        }
        script = parseScript(*text, &commands);
        if (script.errorLine) {
            err << "line " << script.errorLine << ": " << script.error << '\n';
            return kBadUsage;
        }
    }

    // Both are declared before the session and so destroyed after it: the lock is held, or the
    // temporary folder kept, until the session has let go of its store.
    std::unique_ptr<engine::TemporaryDirectory> temporary;
    std::unique_ptr<DataFolderLock> lock;
    std::filesystem::path dataDir;
    if (options.dataDir) {
        dataDir = *options.dataDir;
        if (!prepareDataDirectory(dataDir, &error) ||
            !(lock = DataFolderLock::take(dataDir, &error))) {
            err << "tableau script: " << error << '\n';
            return kCannotStart;
        }
    } else {
        temporary = std::make_unique<engine::TemporaryDirectory>();
        if (!temporary->made()) {
            err << "tableau script: " << temporary->error() << '\n';
            return kCannotStart;
        }
        dataDir = temporary->path();
    }
    std::filesystem::path resources = options.resources.value_or(defaultResourceDirectory());
    // A false check is fatal only when --resources named the folder; with the default folder the
    // run goes on. The check stands left of the && so that it is made in both cases.
    if (!warnWithoutResources(resources, err) && options.resources) {
        return kBadUsage;
    }

    ScriptSession session({options.window, resources, dataDir}, program);
    if (!session.launched()) {
        err << "tableau script: the program did not start\n";
        return kCannotStart;
    }
    addFields(session);
    const int status = console ? runScriptConsole(session, &commands, in, out, err)
                               : ScriptRunner(session, out, err, &commands).run(script.steps);
    // This groups as (durable || status != 0) ? status : kNotDurable. The store is flushed
    // whatever the status was, but a lost setting only replaces a 0: status 0 becomes 3, while
    // status 1 stays 1.
    return durableAtExit(session.store(), err) || status != 0 ? status : kNotDurable;
}

} // namespace hosts
