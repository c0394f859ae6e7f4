// The page's side of the web host: what a phone's Java side does for the JNI entry points.
// It sizes the canvas at the device pixel ratio, runs one game frame per display frame, hands
// every touch event (all its fingers in one set) to the game, sends it to the background and
// back with the page's visibility, plays its sounds through Web Audio, and keeps the data
// folder (/data) in IndexedDB, synced after every write of the store. tableau.data carries the
// 1x resource pack; the page loads the one denser pack its canvas takes (pack-3x.js and its
// .data) before the game starts, and another before a new size that takes it.
//
// window.tableau.ready resolves after the first frame; window.tableau.synced() once IndexedDB
// holds the data folder as it is; window.tableau.dump() returns the
// script host's dump, its positions in CSS pixels of the canvas (origin at its bottom left,
// y up); `tableau-host` events carry the game's host calls (setAdmobBottom, setAdmobTop,
// setAdmobGone, moreGame, rate).
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const message = document.getElementById("message");
  let resolveReady;
  let rejectReady;
  window.tableau = {
    ready: new Promise((resolve, reject) => { resolveReady = resolve; rejectReady = reject; }),
    dump,
    synced,
  };

  function show(text) {
    message.textContent = text;
    message.hidden = false;
  }

  function fail(text) {
    show(text);
    rejectReady(new Error(text));
  }

  if (!document.createElement("canvas").getContext("webgl")) {
    fail("Tableau needs WebGL, which this browser does not offer.");
    return;
  }

  // Last seen size and time of every file of the data folder: a change means the store wrote.
  let dataStamp = "";
  let syncing = false;
  let syncAgain = false;

  function dataFolderStamp() {
    const parts = [];
    for (const name of Module.FS.readdir("/data")) {
      if (name === "." || name === "..") continue;
      const stat = Module.FS.stat("/data/" + name);
      parts.push(name + ":" + stat.size + ":" + stat.mtime.getTime());
    }
    return parts.join(",");
  }

  const whenSynced = [];

  // One IndexedDB write at a time; a change during one is written after it.
  function syncData() {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.error("tableau: the data folder was not saved to IndexedDB:", error);
      if (syncAgain) { syncAgain = false; syncData(); return; }
      for (const resolve of whenSynced.splice(0)) resolve();
    });
  }

  // Resolves once IndexedDB holds the data folder as it is now.
  function synced() {
    return new Promise((resolve) => {
      syncIfChanged();
      if (syncing) whenSynced.push(resolve);
      else resolve();
    });
  }

  function syncIfChanged() {
    const stamp = dataFolderStamp();
    if (stamp !== dataStamp) {
      dataStamp = stamp;
      syncData();
    }
  }

  function pixelSize() {
    const ratio = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(canvas.clientWidth * ratio)),
            Math.max(1, Math.round(canvas.clientHeight * ratio))];
  }

  // ---- resource packs: as engine/render/ResourcePacks.h, the least dense pack that is not
  // magnified at framebuffer height / 480; the 1x pack (folder "") is in tableau.data ----
  const PACKS = [[1, ""], [1.5, "1.5x"], [2.25, "2.25x"], [3, "3x"], [4, "4x"]];
  const loadedPacks = new Set([""]);
  let packLoading = null;  // { folder, executed: whether its loader script has run }

  function packFor(height) {
    const scale = height / 480;
    const pack = PACKS.find(([density]) => density + 1e-3 >= scale) || PACKS[PACKS.length - 1];
    return pack[1];
  }

  // One at a time. Its loader script fills /resources/<folder> from its data file as run
  // dependencies: before the start the game waits for them, after it the page does.
  function loadPack(folder) {
    packLoading = { folder, executed: false };
    const script = document.createElement("script");
    script.src = "pack-" + folder + ".js";
    script.async = false;
    script.onload = () => { packLoading.executed = true; };
    script.onerror = () => {
      console.error("tableau: no " + folder + " pack: the game takes its 1x pictures");
      packLoaded();
    };
    document.body.appendChild(script);
  }

  function packLoaded() {
    loadedPacks.add(packLoading.folder);
    packLoading = null;
  }

  function onRunDependencies(left) {
    if (left === 0 && running && packLoading && packLoading.executed) packLoaded();
  }

  // The canvas takes the page's size once the pack of that size is loaded; until then the
  // browser stretches the last picture.
  function fitCanvas() {
    const [w, h] = pixelSize();
    if (canvas.width === w && canvas.height === h) return false;
    const folder = packFor(h);
    if (!loadedPacks.has(folder)) {
      if (!packLoading) loadPack(folder);
      return false;
    }
    canvas.width = w;
    canvas.height = h;
    return true;
  }

  // ---- the dump: the game's points are the canvas's pixels ----
  let running = false;
  const POSITION_KEYS = new Set(["x", "y", "w", "h", "top"]);

  function inCssPixels(value, scale) {
    if (Array.isArray(value)) return value.map((item) => inCssPixels(item, scale));
    if (value === null || typeof value !== "object") return value;
    const object = {};
    for (const [key, item] of Object.entries(value)) {
      object[key] = POSITION_KEYS.has(key) && typeof item === "number"
        ? Math.round((item * scale) * 100) / 100 : inCssPixels(item, scale);
    }
    return object;
  }

  function dump() {
    if (!running) return null;
    const line = Module.UTF8ToString(Module._tableau_dump());
    return inCssPixels(JSON.parse(line), canvas.clientWidth / canvas.width);
  }

  // ---- touches: every changed finger of one DOM event in one game event ----
  const PHASES = { touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3,
                   pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };

  function sendTouches(phase, points) {
    if (points.length === 0) return;
    const rect = canvas.getBoundingClientRect();
    const sx = canvas.width / rect.width;
    const sy = canvas.height / rect.height;
    const n = points.length;
    const ids = Module._malloc(4 * n);
    const xs = Module._malloc(4 * n);
    const ys = Module._malloc(4 * n);
    points.forEach((p, i) => {
      Module.HEAP32[(ids >> 2) + i] = p.id;
      Module.HEAPF32[(xs >> 2) + i] = (p.clientX - rect.left) * sx;
      Module.HEAPF32[(ys >> 2) + i] = (p.clientY - rect.top) * sy;
    });
    Module._tableau_touches(phase, n, ids, xs, ys);
    Module._free(ids);
    Module._free(xs);
    Module._free(ys);
  }

  function onTouch(event) {
    event.preventDefault();
    const points = Array.from(event.changedTouches, (t) =>
      ({ id: t.identifier, clientX: t.clientX, clientY: t.clientY }));
    sendTouches(PHASES[event.type], points);
  }

  // A mouse or pen is one finger; touch pointers come as touch events.
  let mouseDown = false;
  function onPointer(event) {
    if (event.pointerType === "touch") return;
    if (event.type === "pointerdown") { mouseDown = true; canvas.setPointerCapture(event.pointerId); }
    else if (!mouseDown) return;
    if (event.type === "pointerup" || event.type === "pointercancel") mouseDown = false;
    sendTouches(PHASES[event.type], [{ id: 0, clientX: event.clientX, clientY: event.clientY }]);
  }

  // ---- the background ----
  function toBackground() {
    Module._tableau_pause();
    syncIfChanged();
  }

  function onVisibility() {
    if (document.visibilityState === "hidden") toBackground();
    else Module._tableau_resume();
  }

  // ---- the back key: Escape, or the browser's back (a history entry of our own) ----
  function onBack() {
    Module._tableau_back_key();
    history.pushState({ tableau: true }, "");
  }

  // ---- the loop ----
  let ended = false;
  let firstFrame = true;
  function step() {
    if (ended) return;
    if (fitCanvas()) Module._tableau_resize(canvas.width, canvas.height);
    const result = Module._tableau_frame();
    syncIfChanged();
    if (firstFrame) { firstFrame = false; resolveReady(); }
    if (result === 0) {
      ended = true;
      show("The game has ended. Reload the page to play again.");
      return;
    }
    requestAnimationFrame(step);
  }

  function start() {
    if (packLoading) packLoaded();
    const deal = Number(new URLSearchParams(location.search).get("deal"));
    if (deal) Module._tableau_set_deal(deal);
    fitCanvas();
    const started = Module.ccall("tableau_start", "number", ["string", "number", "number"],
                                 ["#canvas", canvas.width, canvas.height]);
    if (!started) { fail("Tableau could not start WebGL on this page."); return; }
    message.hidden = true;
    running = true;
    dataStamp = dataFolderStamp();
    for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
      canvas.addEventListener(type, onTouch, { passive: false });
    }
    for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel"]) {
      canvas.addEventListener(type, onPointer);
    }
    document.addEventListener("visibilitychange", onVisibility);
    window.addEventListener("pagehide", toBackground);
    window.addEventListener("pageshow", (e) => { if (e.persisted) Module._tableau_resume(); });
    window.addEventListener("keydown", (e) => { if (e.key === "Escape") onBack(); });
    history.pushState({ tableau: true }, "");
    window.addEventListener("popstate", onBack);
    requestAnimationFrame(step);
  }

  window.Module = {
    canvas,
    tableauAudio: makePlayer(),
    setStatus(text) {
      if (text && !running) show(text.replace(/^Downloading data\.\.\./, "Loading Tableau… "));
    },
    monitorRunDependencies: onRunDependencies,
    preRun: [() => {
      Module.FS.mkdir("/data");
      Module.FS.mount(Module.FS.filesystems.IDBFS, {}, "/data");
      Module.addRunDependency("tableau-data");
      Module.FS.syncfs(true, (error) => {
        if (error) console.error("tableau: the saved data could not be read from IndexedDB:", error);
        Module.removeRunDependency("tableau-data");
      });
    }],
    onRuntimeInitialized: start,
    onAbort(what) { fail("Tableau stopped: " + what); },
  };

  // The first size's pack, then the game, in this order, both loading at once.
  const [startWidth, startHeight] = pixelSize();
  canvas.width = startWidth;
  canvas.height = startHeight;
  if (packFor(startHeight) !== "") loadPack(packFor(startHeight));
  const game = document.createElement("script");
  game.src = "tableau.js";
  game.async = false;
  document.body.appendChild(game);

  // ---- sound: Web Audio, which decodes the game's Ogg files ----
  function makePlayer() {
    let context = null;
    const buffers = new Map();
    let music = null;
    let musicGain = null;
    let effectsGain = null;
    let musicVolume = 1;
    let effectsVolume = 1;

    function audio() {
      if (!context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        context = new Context();
        musicGain = context.createGain();
        effectsGain = context.createGain();
        musicGain.gain.value = musicVolume;
        effectsGain.gain.value = effectsVolume;
        musicGain.connect(context.destination);
        effectsGain.connect(context.destination);
        // Browsers start sound only after a gesture.
        const unlock = () => context.resume();
        window.addEventListener("touchend", unlock, { once: true });
        window.addEventListener("pointerup", unlock, { once: true });
      }
      return context;
    }

    function load(path) {
      if (buffers.has(path)) return buffers.get(path);
      const ctx = audio();
      let promise = Promise.resolve(null);
      if (ctx) {
        try {
          const bytes = Module.FS.readFile(path);
          promise = ctx.decodeAudioData(bytes.buffer.slice(0)).catch((error) => {
            console.warn("tableau: cannot play " + path + ":", error);
            return null;
          });
        } catch (error) {
          console.warn("tableau: no sound file " + path);
        }
      }
      buffers.set(path, promise);
      return promise;
    }

    function stop() {
      if (music && music.source) music.source.stop();
      music = null;
    }

    function startTrack(track, offset) {
      load(track.path).then((buffer) => {
        if (!buffer || music !== track || track.paused) return;
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.loop = track.loop;
        source.connect(musicGain);
        source.onended = () => { if (music === track && !track.loop && !track.paused) track.done = true; };
        track.source = source;
        track.started = context.currentTime - offset;
        track.duration = buffer.duration;
        source.start(0, offset);
      });
    }

    return {
      preloadMusic(path) { load(path); },
      playMusic(path, loop) {
        stop();
        if (!audio()) return;
        music = { path, loop: loop !== 0, paused: false, done: false, source: null, started: 0 };
        startTrack(music, 0);
      },
      pauseMusic() {
        if (!music || music.paused || !music.source) return;
        music.paused = true;
        music.offset = (context.currentTime - music.started) % (music.duration || 1);
        music.source.onended = null;
        music.source.stop();
        music.source = null;
      },
      resumeMusic() {
        if (!music || !music.paused) return;
        music.paused = false;
        startTrack(music, music.offset || 0);
      },
      stopMusic(release) {
        const path = music && music.path;
        stop();
        if (release && path) buffers.delete(path);
      },
      isMusicPlaying() { return !!music && !music.paused && !music.done; },
      setMusicVolume(_, volume) { musicVolume = volume; if (musicGain) musicGain.gain.value = volume; },
      preloadEffect(path) { load(path); },
      playEffect(path) {
        if (!audio()) return;
        load(path).then((buffer) => {
          if (!buffer) return;
          const source = context.createBufferSource();
          source.buffer = buffer;
          source.connect(effectsGain);
          source.start();
        });
      },
      setEffectsVolume(_, volume) { effectsVolume = volume; if (effectsGain) effectsGain.gain.value = volume; },
    };
  }
})();
