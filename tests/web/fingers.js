// Touches as a phone's screen sends them (Chromium's DevTools input, so every finger of an
// event arrives in one DOM event), at dump positions: CSS pixels of the canvas from its
// bottom left, y up. The canvas fills the page.
"use strict";

// Longer than the game's double tap (299 ms), so that two gestures are never one.
const SETTLE_MS = 350;
const STEP_MS = 20;

class Fingers {
  static async on(page) {
    const fingers = new Fingers(page, await page.context().newCDPSession(page));
    fingers.height = page.viewportSize().height;
    return fingers;
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  touchPoint(at, id) {
    return { x: at.x, y: this.height - at.y, id };
  }

  async send(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent",
                        { type, touchPoints: points.map((p, i) => this.touchPoint(p, i + 1)) });
  }

  async down(points) {
    await this.send("touchStart", points);
  }

  // The fingers down, each from its `from` to its `to` in `steps` moves, all in each event.
  async glide(paths, steps = 6) {
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout(STEP_MS);
      await this.send("touchMove", paths.map(({ from, to }) => ({
        x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps })));
    }
  }

  async up() {
    await this.send("touchEnd", []);
    await this.page.waitForTimeout(SETTLE_MS);
  }

  async drag(paths, steps = 6) {
    await this.down(paths.map((p) => p.from));
    await this.glide(paths, steps);
    await this.up();
  }

  async tap(at) {
    await this.send("touchStart", [at]);
    await this.page.waitForTimeout(STEP_MS * 3);
    await this.send("touchEnd", []);
    await this.page.waitForTimeout(SETTLE_MS);
  }

  async detach() {
    await this.cdp.detach();
  }
}

module.exports = { Fingers };
