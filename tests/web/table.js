// The play screen read from window.tableau.dump(), and a solver's move ("1a", "a3", "5h",
// "27x3": from, to and the run's length; columns 1-8, cells a-d, h the foundations) played by
// one drag, as tests/e2e/driver/TableDriver does it in the script host: from the moved card
// (a run's lowest card, on its visible strip) to the target's last card, or the centre of an
// empty region as dealt.
"use strict";

const COLUMNS = 8;
const FIRST_CELL = 8;
const FIRST_FOUNDATION = 12;
const REGIONS = 16;
const REST_CHECKS = 60;

// A card's text is "suit_value_shown_index"; a layout is its regions' card texts.
function readTable(dump) {
  if (!dump || !Array.isArray(dump.cards) || typeof dump.layout !== "string") return null;
  const cards = dump.cards.map((c) => {
    const [suit, value] = c.card.split("_").map(Number);
    return { suit, value, x: c.x, y: c.y, top: c.top };
  });
  const regions = dump.layout.split(";").slice(0, REGIONS).map((region) =>
    region === "@" ? [] : region.split(",").map((text) => Number(text.split("_")[3])));
  return { cards, regions, rects: dump.regions, layout: dump.layout };
}

function samePlaces(a, b) {
  return a.layout === b.layout &&
    a.cards.every((card, i) => card.x === b.cards[i].x && card.y === b.cards[i].y);
}

async function dump(page) {
  return page.evaluate(() => window.tableau.dump());
}

// The table once no card moves between two dumps; null when the play screen is gone.
async function atRest(page) {
  let before = null;
  for (let i = 0; i < REST_CHECKS; ++i) {
    const table = readTable(await dump(page));
    if (!table) return null;
    if (before && samePlaces(table, before)) return table;
    before = table;
    await page.waitForTimeout(80);
  }
  throw new Error("the cards never came to rest");
}

function regionOf(table, card) {
  return table.regions.findIndex((held) => held.includes(card));
}

function centreOf(rect) {
  return { x: rect.x + rect.w / 2, y: rect.y + rect.h / 2 };
}

// On the card's visible strip when another card lies over it.
function pickPoint(table, card) {
  const held = table.regions[regionOf(table, card)];
  const at = held.indexOf(card);
  const c = table.cards[card];
  if (at + 1 < held.length) return { x: c.x, y: (c.top + table.cards[held[at + 1]].top) / 2 };
  return { x: c.x, y: c.y };
}

function dropPoint(table, region, dealt) {
  const held = table.regions[region];
  if (held.length === 0) return centreOf(dealt.rects[region]);
  const last = table.cards[held[held.length - 1]];
  return { x: last.x, y: last.y };
}

function parseMove(text) {
  const match = /^([1-8a-d])([1-8a-dh])(?:x(\d+))?$/.exec(text);
  if (!match) throw new Error(`not a move: ${text}`);
  return { from: match[1], to: match[2], count: match[3] ? Number(match[3]) : 1 };
}

// Plays solver moves on the table. The solver numbers its cells itself: which card each of
// its cells holds is followed here, and a card sent to a cell goes to the first empty one.
class MovePlayer {
  constructor(page, fingers, dealt) {
    this.page = page;
    this.fingers = fingers;
    this.dealt = dealt;
    this.cells = new Map();
  }

  movedCard(table, move) {
    if (/[a-d]/.test(move.from)) return this.cells.get(move.from);
    const column = table.regions[Number(move.from) - 1];
    return column[column.length - move.count];
  }

  target(table, move, card) {
    if (/[1-8]/.test(move.to)) return Number(move.to) - 1;
    if (move.to !== "h") {
      for (let r = FIRST_CELL; r < FIRST_FOUNDATION; ++r) if (table.regions[r].length === 0) return r;
      return -1;
    }
    let empty = -1;
    for (let r = FIRST_FOUNDATION; r < REGIONS; ++r) {
      const held = table.regions[r];
      if (held.length === 0) empty = empty < 0 ? r : empty;
      else if (table.cards[held[held.length - 1]].suit === table.cards[card].suit) return r;
    }
    return empty;
  }

  // The table after the move, or null when the play screen went (the last move wins).
  async play(table, text) {
    const move = parseMove(text);
    const card = this.movedCard(table, move);
    const target = card === undefined ? -1 : this.target(table, move, card);
    if (target < 0) throw new Error(`move ${text}: no such card or no free target`);
    await this.fingers.drag([{ from: pickPoint(table, card), to: dropPoint(table, target, this.dealt) }]);
    this.cells.delete(move.from);
    if (/[a-d]/.test(move.to)) this.cells.set(move.to, card);
    const after = await atRest(this.page);
    if (after && regionOf(after, card) !== target) {
      throw new Error(`move ${text}: the card is in region ${regionOf(after, card)}, not ${target}`);
    }
    return after;
  }
}

module.exports = { readTable, atRest, dump, centreOf, pickPoint, MovePlayer, COLUMNS, FIRST_CELL };
