// Debian's Chromium (found on PATH, or at $CHROMIUM) headless, through playwright-core, with
// a phone's emulation: touch, isMobile, the CSS size and pixel ratio asked for.
"use strict";
const { chromium } = require("playwright-core");
const { execFileSync } = require("node:child_process");

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
}

async function launch() {
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--use-gl=angle", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

async function phone(browser, width, height, ratio) {
  return browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio,
                              isMobile: true, hasTouch: true });
}

module.exports = { launch, phone };
