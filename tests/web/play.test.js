// The web build in Debian's Chromium, as a phone (800x480 CSS pixels at 2x, touch): a first
// start shows the help; a card is dragged by touch into a cell; the page is sent to the
// background and reloaded, and Continue shows the same table.
//   TABLEAU_WEB_BUILD=<build-web> node --test tests/web
// Positions are the game's points of an 1600x960 surface (as `tableau script --window
// 1600x960` dumps them: y up from the bottom), in CSS pixels here.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const fs = require("node:fs");
const { servePage } = require("./page-server.js");
const { launch, phone } = require("./browser.js");

const build = path.resolve(process.env.TABLEAU_WEB_BUILD || path.join(__dirname, "../../build-web"));
const shots = path.join(build, "web-test-screenshots");
const css = (x, y) => ({ x: x / 2, y: 480 - y / 2 });

const SKIP = css(1424, 96);
const NEW_GAME = css(806, 264);
const CONTINUE = css(1138, 264);
const COLUMN_1_FOOT = css(113.33, 317.49);
const CELL_A = css(1488.33, 594);
// The columns' part of the table, below the strip with the clock.
const COLUMNS = { x: 0, y: 100, width: 690, height: 380 };

async function touchDrag(page, from, to, steps = 8) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const at = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await page.waitForTimeout(20);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(at) });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

async function tap(page, at, settle = 2500) {
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(settle);
}

async function open(page, url) {
  await page.goto(url);
  await page.evaluate(() => window.tableau.ready);
  await page.waitForTimeout(4000); // the splash
}

test("a move by touch survives the background and a reload", { timeout: 120000 }, async () => {
  assert.ok(fs.existsSync(path.join(build, "tableau.wasm")), `no web build in ${build}`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await servePage(build);
  const browser = await launch();
  try {
    const context = await phone(browser, 800, 480, 2);
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));

    await open(page, server.url);
    await page.screenshot({ path: path.join(shots, "first-start-help.png") });
    await tap(page, SKIP);
    await tap(page, NEW_GAME);
    await tap(page, SKIP); // the first game's demonstration
    const dealt = await page.screenshot({ clip: COLUMNS });
    await page.screenshot({ path: path.join(shots, "dealt-table.png") });

    await touchDrag(page, COLUMN_1_FOOT, CELL_A);
    await page.waitForTimeout(2000);
    const moved = await page.screenshot({ clip: COLUMNS });
    await page.screenshot({ path: path.join(shots, "after-move.png") });
    assert.notDeepStrictEqual(moved, dealt, "the drag moved nothing");

    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForTimeout(1000); // IndexedDB's write
    await open(page, server.url);
    await tap(page, CONTINUE, 3000);
    await page.screenshot({ path: path.join(shots, "continued.png") });
    const continued = await page.screenshot({ clip: COLUMNS });
    assert.deepStrictEqual(continued, moved, "Continue after the reload shows another table");
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
