#!/usr/bin/env bash
# The balance run: the autoplayer plays every arena of the campaign at four hero builds (a new
# game, the upgrades the coins of the arenas before it buy, half and all the upgrades) over
# several seeds, prints the table (clear rate and time per arena and build, coins an hour, hours
# to buy everything) and draws docs/balance.png. BALANCE_SEEDS sets the seeds (default 8).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target arcwood-autoplay >/dev/null
out=build/balance
mkdir -p "$out"
./build/release/arcwood-autoplay --balance --seeds "${BALANCE_SEEDS:-8}" --scratch "$out/runs" \
  --stats "$out/balance.json" --plot "$out/balance.dat" 2>"$out/runs.log" | tee "$out/table.md"
gnuplot -e "data='$out/balance.dat'; picture='docs/balance.png'" scripts/balance.gp
echo "balance: every run in $out/balance.json and $out/runs.log; the picture is docs/balance.png" >&2
