// The web build in Debian's Chromium, as a phone (touch, isMobile) at 800x480 CSS pixels at 2x
// and a 2400x1080 screen at 3x (800x360 CSS pixels): `?deal=617` on a first start opens the deal under the demonstration;
// the deal is played to the win screen by touch from `tableau solve 617`'s moves, placed from
// window.tableau.dump(); the records survive a reload; a two-finger touch reaches the game as
// one set; the page sent to the background mid-game and reloaded continues the same table.
// The page fetches the one resource pack its canvas takes, and another before a new size that
// takes it; the game never goes without a picture of its pack or a sound.
//   TABLEAU_WEB_BUILD=<build-web> TABLEAU=<build>/tableau node --test tests/web
// Screenshots of the dealt table, the win screen and the grown page stay in
// <build-web>/web-test-screenshots.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const fs = require("node:fs");
const { execFileSync } = require("node:child_process");
const { servePage } = require("./page-server.js");
const { launch, phone } = require("./browser.js");
const { Fingers } = require("./fingers.js");
const { readTable, atRest, dump, centreOf, pickPoint, MovePlayer, FIRST_CELL } = require("./table.js");

const build = path.resolve(process.env.TABLEAU_WEB_BUILD || path.join(__dirname, "../../build-web"));
const tableau = path.resolve(process.env.TABLEAU || path.join(__dirname, "../../build/tableau"));
const shots = path.join(build, "web-test-screenshots");
const DEAL = 617;
// Both framebuffers (960 and 1080 pixels high) take the 2.25x pack.
const SIZES = [{ width: 800, height: 480, ratio: 2, pack: "pack-2.25x.data" },
               { width: 800, height: 360, ratio: 3, pack: "pack-2.25x.data" }];
const RECORD_KEYS = ["game_scores_won", "game_scores_best_time", "game_scores_least_move",
                     "game_scores_play_count"];

async function until(page, what, check, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const state = await dump(page);
    if (state && check(state)) return state;
    if (Date.now() > end) {
      throw new Error(`never ${what}: the scene is ${JSON.stringify(state?.scene)}, the buttons ${JSON.stringify(state?.buttons)}`);
    }
    await new Promise((done) => setTimeout(done, 100));
  }
}

const showing = (name) => (state) => state.scene.includes(name);

async function open(page, url) {
  await page.goto(url);
  await page.evaluate(() => window.tableau.ready);
}

// Once the store's file is written and IndexedDB has it: what a closed tab keeps.
async function saved(page) {
  await until(page, "durable", (state) => state.settingsNotDurable.length === 0);
  await page.evaluate(() => window.tableau.synced());
}

function records(state) {
  return Object.fromEntries(RECORD_KEYS.map((key) => [key, state.settings[key]]));
}

async function pressButton(page, fingers, picture) {
  const state = await until(page, `a button ${picture}`, (s) =>
    s.buttons.some((b) => b.picture === picture && b.enabled));
  await fingers.tap(state.buttons.find((b) => b.picture === picture));
}

// A first start on the deal: the demonstration over it, then the table once a touch ends it.
async function firstStartOnDeal(page, fingers, server, size) {
  await open(page, `${server.url}?deal=${DEAL}`);
  const demo = await until(page, "the demonstration", showing("PWKHelpLayer"));
  assert.strictEqual(demo.settings.game_current_play_num, DEAL);
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  const state = await until(page, "the play screen", showing("PWKPlayLayer"));
  assert.strictEqual(state.deal, DEAL);
  return atRest(page);
}

async function withPhone(size, body) {
  assert.ok(fs.existsSync(path.join(build, "tableau.wasm")), `no web build in ${build}`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await servePage(build);
  const browser = await launch();
  try {
    const context = await phone(browser, size.width, size.height, size.ratio);
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    // The game's word that it went on without a file it should have had.
    page.on("console", (m) => {
      if (/pack lacks|no sound file|cannot play/.test(m.text())) errors.push(m.text());
    });
    const packs = new Set();
    page.on("request", (r) => {
      const name = new URL(r.url()).pathname.slice(1);
      if (/\.data$/.test(name)) packs.add(name);
    });
    const fingers = await Fingers.on(page);
    await body({ page, fingers, server, packs,
                 shot: (name) => path.join(shots, `${name}-${size.width}x${size.height}.png`) });
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
}

const moves = execFileSync(tableau, ["solve", String(DEAL)]).toString().trim().split("\n");

for (const size of SIZES) {
  const name = `${size.width}x${size.height} at ${size.ratio}x`;

  test(`${name}: deal ${DEAL} by touch to the win screen; the records survive a reload`,
       { timeout: 600000 }, async () => {
    await withPhone(size, async ({ page, fingers, server, shot, packs }) => {
      const dealt = await firstStartOnDeal(page, fingers, server, size);
      assert.deepStrictEqual(packs, new Set(["tableau.data", size.pack]), "the data files fetched");
      await page.screenshot({ path: shot("dealt-table") });
      const player = new MovePlayer(page, fingers, dealt);
      let table = dealt;
      for (const [i, move] of moves.entries()) {
        table = await player.play(table, move);
        assert.ok(table || i === moves.length - 1, `the play screen went after move ${i + 1} (${move})`);
      }
      const won = await until(page, "the win screen", showing("PWKGameWinLayer"));
      await page.waitForTimeout(1500); // the win screen's own entrance
      await page.screenshot({ path: shot("win-screen") });
      assert.strictEqual(won.settings.game_scores_won, 1);
      assert.strictEqual(won.settings.game_scores_play_count, 1);
      await saved(page);

      await open(page, server.url);
      const menu = await until(page, "the main menu", showing("PWKMainLayer"));
      assert.deepStrictEqual(records(menu), records(won));
    });
  });

  test(`${name}: two fingers in one set; the background and a reload continue the table`,
       { timeout: 120000 }, async () => {
    await withPhone(size, async ({ page, fingers, server, shot }) => {
      const dealt = await firstStartOnDeal(page, fingers, server, size);
      // One finger glides from column 1's last card to the first cell, the other a little
      // along column 8's. Chromium sends each new finger in a touchstart of its own, and both
      // moving fingers in one touchmove: that event reaches the game as one set of two. The
      // game follows a set's first finger, so one of the two cards goes to the cell.
      const first = dealt.regions[0].at(-1);
      const second = dealt.regions[7].at(-1);
      const cell = centreOf(dealt.rects[FIRST_CELL]);
      const rest = pickPoint(dealt, second);
      await fingers.down([pickPoint(dealt, first), rest]);
      assert.strictEqual((await dump(page)).touchesDown, 2, "both fingers are down");
      await fingers.glide([{ from: pickPoint(dealt, first), to: cell },
                           { from: rest, to: { x: rest.x, y: rest.y - 6 } }]);
      assert.deepStrictEqual((await dump(page)).touchSet, { phase: 1, fingers: 2 },
                             "the move of both fingers in one set");
      await fingers.up();
      assert.strictEqual((await dump(page)).touchesDown, 0);
      const moved = await atRest(page);
      assert.strictEqual(moved.regions[FIRST_CELL].length, 1, "one card in the cell");
      const [carried] = moved.regions[FIRST_CELL];
      assert.ok(carried === first || carried === second, `card ${carried} in the cell`);
      const stayed = carried === first ? second : first;
      assert.ok(moved.regions[0].includes(stayed) || moved.regions[7].includes(stayed),
                "the other finger's card left its column");

      await page.evaluate(() => {
        Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      });
      assert.strictEqual((await dump(page)).background, true);
      await saved(page);

      await open(page, server.url);
      await until(page, "the main menu", showing("PWKMainLayer"));
      // The help pages, not yet seen: the first start went straight to the deal.
      await pressButton(page, fingers, "help_btn_skip_normal");
      await pressButton(page, fingers, "homepage_btn_continue_normal");
      await until(page, "the play screen", showing("PWKPlayLayer"));
      const continued = await atRest(page);
      await page.screenshot({ path: shot("continued") });
      assert.strictEqual(continued.layout, moved.layout, "Continue after the reload shows another table");
      assert.strictEqual(readTable(await dump(page)).layout, moved.layout);
    });
  });
}

test("a larger page loads its denser pack before the game takes the new size", { timeout: 120000 },
     async () => {
  // 640 pixels high takes the 1.5x pack, 960 the 2.25x one.
  const size = { width: 480, height: 320, ratio: 2 };
  await withPhone(size, async ({ page, fingers, server, shot, packs }) => {
    const before = await firstStartOnDeal(page, fingers, server, size);
    assert.deepStrictEqual(packs, new Set(["tableau.data", "pack-1.5x.data"]));
    await page.setViewportSize({ width: 800, height: 480 });
    await page.waitForFunction(() => document.getElementById("canvas").height === 960);
    assert.deepStrictEqual(packs, new Set(["tableau.data", "pack-1.5x.data", "pack-2.25x.data"]));
    const after = await atRest(page);
    assert.strictEqual(after.layout, before.layout, "the same table after the resize");
    const right = (table) => Math.max(...table.rects.map((r) => r.x + r.w));
    assert.ok(right(before) <= 480 && right(after) > 480 && right(after) <= 800,
              `the table reaches ${right(before)} then ${right(after)} CSS pixels across`);
    await page.screenshot({ path: shot("grown-to-800x480") });
  });
});
