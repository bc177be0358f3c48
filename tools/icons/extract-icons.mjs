#!/usr/bin/env node
// Extracts the icons the game names into SVG files, one per icon, drawn in white so that each use can
// tint them. The names come from the `IconSprite` and `EnemySprite` text fields of the catalogues
// (data/*.json) and from a list of extra names, one a line ('#' starts a comment).
//
//   node tools/icons/extract-icons.mjs --icons node_modules/@iconify-json/game-icons/icons.json \
//        --data data --extra src/host/sample/icons.txt --out build/debug/sprites
import fs from 'node:fs';
import path from 'node:path';

const FIELDS = new Set(['IconSprite', 'EnemySprite']);
// The rasterizer draws `currentColor` as grey, so the icons get a real colour that tints well.
const FILL = '#ffffff';

function parseArgs(argv) {
  const args = { extra: [] };
  for (let i = 2; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    const value = argv[i + 1];
    if (value === undefined) throw new Error(`missing value after ${argv[i]}`);
    if (key === 'extra') args.extra.push(value);
    else args[key] = value;
  }
  for (const key of ['icons', 'out']) if (!args[key]) throw new Error(`--${key} is required`);
  return args;
}

// Every name in the catalogue with the JSON path where it was found, for messages.
function collectFromJson(value, where, found) {
  if (Array.isArray(value)) {
    value.forEach((v, i) => collectFromJson(v, `${where}[${i}]`, found));
  } else if (value && typeof value === 'object') {
    for (const [key, v] of Object.entries(value)) {
      const at = where ? `${where}.${key}` : key;
      if (FIELDS.has(key) && typeof v === 'string') {
        if (v !== '') found.push({ name: v, where: at });
      } else {
        collectFromJson(v, at, found);
      }
    }
  }
}

function collectNames(args) {
  const found = [];
  if (args.data && fs.existsSync(args.data)) {
    for (const file of fs.readdirSync(args.data).filter((f) => f.endsWith('.json')).sort()) {
      const full = path.join(args.data, file);
      let json;
      try {
        json = JSON.parse(fs.readFileSync(full, 'utf8'));
      } catch (e) {
        console.warn(`icons: ${file}: not readable JSON (${e.message}); its icons are skipped`);
        continue;
      }
      const before = found.length;
      collectFromJson(json, '', found);
      for (let i = before; i < found.length; ++i) found[i].where = `${file}: ${found[i].where}`;
    }
  }
  for (const list of args.extra) {
    fs.readFileSync(list, 'utf8').split('\n').forEach((line, i) => {
      const name = line.replace(/#.*/, '').trim();
      if (name) found.push({ name, where: `${path.basename(list)}:${i + 1}` });
    });
  }
  return found;
}

function resolveIcon(set, name) {
  let current = name;
  for (let depth = 0; depth < 8; ++depth) {
    if (set.icons[current]) return set.icons[current];
    const alias = set.aliases && set.aliases[current];
    if (!alias) return null;
    current = alias.parent;
  }
  return null;
}

function toSvg(set, icon) {
  const width = icon.width ?? set.width ?? 16;
  const height = icon.height ?? set.height ?? 16;
  const left = icon.left ?? set.left ?? 0;
  const top = icon.top ?? set.top ?? 0;
  const body = icon.body.replaceAll('currentColor', FILL);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
    `viewBox="${left} ${top} ${width} ${height}">${body}</svg>\n`;
}

function main() {
  const args = parseArgs(process.argv);
  const set = JSON.parse(fs.readFileSync(args.icons, 'utf8'));
  fs.mkdirSync(args.out, { recursive: true });
  const written = new Set();
  let unknown = 0;
  for (const { name, where } of collectNames(args)) {
    if (written.has(name)) continue;
    if (!/^[a-z0-9]+(-[a-z0-9]+)*$/.test(name)) {
      console.warn(`icons: ${where}: "${name}" is not an icon name (lower-case words joined by '-')`);
      ++unknown;
      continue;
    }
    const icon = resolveIcon(set, name);
    if (!icon) {
      console.warn(`icons: ${where}: no icon named "${name}" in the icon set`);
      ++unknown;
      continue;
    }
    const target = path.join(args.out, `${name}.svg`);
    const svg = toSvg(set, icon);
    if (!fs.existsSync(target) || fs.readFileSync(target, 'utf8') !== svg) fs.writeFileSync(target, svg);
    written.add(name);
  }
  console.log(`icons: ${written.size} written to ${args.out}` + (unknown ? `, ${unknown} names not found` : ''));
}

try {
  main();
} catch (e) {
  console.error(`icons: ${e.message}`);
  process.exit(1);
}
