// The README's headless runs, each played by the desktop build and by the WebAssembly build
// (under Node.js), must give byte-identical dumps. Usage, from the repository's root:
//   node web/test/dump-check.mjs --native build/ci/arcwood --node build/web-node/arcwood_node.js
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const runs = [
  ["demo.json", 4, 180],
  ["poison-and-coin.json", 2, 300],
  ["hero-walk.json", 2, 60],
  ["shoot-enamyHit.json", 3, 400],
  ["level-complete.json", 1, 300],
  ["inventory.json", 0, 17],
  ["upgrades-screenshot.json", 0, 20],
  ["store-screenshot.json", 0, 12],
  ["potions-screenshot.json", 1, 40],
  ["hub-adverts.json", 0, 420],
];

function option(name) {
  const at = process.argv.indexOf(name);
  if (at < 0 || at + 1 >= process.argv.length) {
    console.error(`dump-check: ${name} PATH is needed`);
    process.exit(2);
  }
  return process.argv[at + 1];
}

const native = option("--native");
const node = option("--node");

// The dump of one run, from a fresh data folder of its own.
function dump(command, args) {
  const data = mkdtempSync(join(tmpdir(), "arcwood-dump-check-"));
  try {
    return execFileSync(command, [...args, "--data-dir", data], { maxBuffer: 1 << 28 });
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

// Where two texts first part, as line numbers and the two lines.
function firstDifference(a, b) {
  const linesA = a.toString().split("\n");
  const linesB = b.toString().split("\n");
  for (let i = 0; i < Math.max(linesA.length, linesB.length); ++i)
    if (linesA[i] !== linesB[i]) return `line ${i + 1}:\n  desktop: ${linesA[i]}\n  browser: ${linesB[i]}`;
  return "the same lines";
}

let failed = 0;
for (const [script, scene, frames] of runs) {
  const args = ["--headless", "--scene", `${scene}`, "--frames", `${frames}`, "--script", `content/scripts/${script}`,
    "--content", "content", "--dump", "-"];
  const desktop = dump(native, args);
  const browser = dump(process.execPath, [node, ...args]);
  if (desktop.equals(browser)) {
    console.log(`dump-check: ${script} (scene ${scene}, ${frames} frames): the same ${desktop.length} bytes`);
  } else {
    ++failed;
    console.log(`dump-check: ${script} (scene ${scene}, ${frames} frames) differs at ${firstDifference(desktop, browser)}`);
  }
}
if (failed) {
  console.error(`dump-check: ${failed} of ${runs.length} runs differ between the desktop and the WebAssembly build`);
  process.exit(1);
}
