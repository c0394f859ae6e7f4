// The web host's entry points, which the page script (tableau-page.js) calls as a phone's
// Java side calls the JNI natives; the phone's session does the rest. This file is the one
// place of the web host that names the game. Calls before tableau_start find no game.

#include "game/app/DealStart.h"
#include "game/app/GameApp.h"
#include "game/app/HostBridge.h"
#include "game/config/DealNumbers.h"

#include "engine/base/Log.h"
#include "engine/base/StreamLogSink.h"
#include "engine/scene/Director.h"
#include "hosts/dump/DumpRegistry.h"
#include "hosts/dump/FrameDumpFields.h"
#include "hosts/gamedump/GameDumpFields.h"
#include "hosts/jni/PhoneSession.h"
#include "hosts/web/WebAudio.h"
#include "hosts/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Page {
    // The engine's log on the browser's console, where emscripten writes standard error.
    engine::StreamLogSink log{std::cerr};
    hosts::WebHost host{hostClassPath()};
    hosts::WebAudio audio;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::unique_ptr<hosts::PhoneSession> session;
    // The dump's fields, added on the first dump after the start.
    hosts::DumpRegistry dump;
    bool dumpFields = false;
    hosts::DumpRegistry::Json lastTouchSet;
    std::string dumpLine;
};

Page& page() {
    static Page* const instance = [] {
        auto* created = new Page();
        engine::Log::install(&created->log);
        return created;
    }();
    return *instance;
}

// WebGL 1 on the page's canvas, with the buffer kept between frames: a frame in which
// nothing changed draws nothing, and the last picture must still be there.
bool makeContext(const char* canvas) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.antialias = false;
    attributes.preserveDrawingBuffer = true;
    attributes.majorVersion = 1;
    page().context = emscripten_webgl_create_context(canvas, &attributes);
    if (page().context <= 0) {
        engine::Log::error("no WebGL context on ", canvas, " (", page().context, ")");
        return false;
    }
    emscripten_webgl_make_context_current(page().context);
    return true;
}

// The script host's dump, field for field, in the session's points (surface pixels, y up),
// "touchesDown": the fingers the game holds down now, and "touchSet": the phase and the
// number of fingers of the last touch event, which the game took as one set.
void addDumpFields(Page& p) {
    using Json = hosts::DumpRegistry::Json;
    hosts::PhoneSession& session = *p.session;
    hosts::addFrameFields(p.dump, session.director());
    p.dump.add("host", [&p] { return Json(p.host.record().takeCalls()); });
    p.dump.add("hostClassPaths", [&p] { return Json(p.host.record().takeClassPaths()); });
    p.dump.add("sounds", [&p] { return Json(p.audio.takeStartedSounds()); });
    p.dump.add("background", [&session] { return Json(session.paused()); });
    addGameDumpFields({p.dump, session.director(), session.store()});
    p.dump.add("touchesDown", [&session] {
        return Json(session.director().touchDispatcher().activeTouchCount());
    });
    p.dump.add("touchSet", [&p] { return p.lastTouchSet; });
}

} // namespace

extern "C" {

// `?deal=N`: deal N after the splash, as the desktop's --deal.
EMSCRIPTEN_KEEPALIVE void tableau_set_deal(int deal) {
    if (deal < 1 || deal > dealNumbers::highest) {
        engine::Log::warning("deal ", deal, " refused: deals go from 1 to ", dealNumbers::highest);
        return;
    }
    openDealAfterSplash(deal);
}

// The canvas's size in device pixels; the resources are under /resources, the data folder
// (IndexedDB behind it) under /data. Returns 0 when there is no WebGL.
EMSCRIPTEN_KEEPALIVE int tableau_start(const char* canvas, int width, int height) {
    Page& p = page();
    if (p.session) {
        engine::Log::warning("the game is already started: ignored");
        return 1;
    }
    if (!makeContext(canvas)) {
        return 0;
    }
    hosts::PhoneSession::Setup setup{"/resources", "/data", &p.host, &p.audio};
    p.session =
        std::make_unique<hosts::PhoneSession>(setup, [] { return std::make_unique<GameApp>(); });
    p.session->surfaceCreated(width, height);
    return 1;
}

// The dump as one line of JSON, valid until the next call; "null" before the start.
EMSCRIPTEN_KEEPALIVE const char* tableau_dump() {
    Page& p = page();
    if (!p.session || !p.session->started()) {
        return "null";
    }
    if (!p.dumpFields) {
        addDumpFields(p);
        p.dumpFields = true;
    }
    p.dumpLine = p.dump.line();
    return p.dumpLine.c_str();
}

EMSCRIPTEN_KEEPALIVE void tableau_resize(int width, int height) {
    if (page().session) {
        page().session->surfaceCreated(width, height);
    }
}

// As the phone's frame(): 0 ended, 1 drew, 2 unchanged.
EMSCRIPTEN_KEEPALIVE int tableau_frame() {
    using Result = hosts::PhoneSession::FrameResult;
    return static_cast<int>(page().session ? page().session->frame() : Result::Unchanged);
}

// One touch event (phase 0 began, 1 moved, 2 ended, 3 cancelled) of `count` fingers, their
// positions in canvas device pixels from the top left.
EMSCRIPTEN_KEEPALIVE void tableau_touches(int phase, int count, const int* ids, const float* xs,
                                          const float* ys) {
    if (!page().session) {
        return;
    }
    if (phase < 0 || phase > 3 || count < 0) {
        engine::Log::warning("touch event of phase ", phase, " with ", count, " fingers: ignored");
        return;
    }
    std::vector<hosts::PhoneSession::PixelTouch> event;
    for (int i = 0; i < count; ++i) {
        event.push_back({ids[i], xs[i], ys[i]});
    }
    page().session->touches(static_cast<hosts::PhoneSession::Phase>(phase), event);
    page().lastTouchSet = {{"phase", phase}, {"fingers", count}};
}

EMSCRIPTEN_KEEPALIVE void tableau_back_key() {
    if (page().session) {
        page().session->backKey();
    }
}

EMSCRIPTEN_KEEPALIVE void tableau_pause() {
    if (page().session) {
        page().session->pause();
    }
}

EMSCRIPTEN_KEEPALIVE void tableau_resume() {
    if (page().session) {
        page().session->resume();
    }
}

} // extern "C"
