#!/usr/bin/env python3
"""An hour of the level played headless: object counts and peak memory, start against end.

In rounds of two minutes the hero wanders the arena at random (a new direction every two
seconds, from a fixed seed), then goes into the spawn area and holds there for 20 seconds. It
fires its primary weapon four times a second, holds the developer key "v" and has its health
refilled twice a second, so it plays the whole hour; each time it clears the level it plays it
again. Snapshots of the state are taken at chosen minutes.
Peak memory is measured for two runs of the same play, each keeping one snapshot: the first
minutes alone (the baseline) and the whole session; the report gives the ratio of the two, and
a third run gives the object counts over time.

    python3 bench/soak/soak.py [--exe build/release/arcwood] [--minutes 60] [--baseline 6]
"""
import argparse
import json
import os
import random
import re
import subprocess
import sys
import tempfile

FPS = 60


def play_script(minutes, snapshots, seed):
    """Two-minute rounds: 80 s of wandering, then the spawn area, where the hero holds 20 s."""
    rnd = random.Random(seed)
    steps = [{"frame": 1, "click": "/Canvas/PauseMenu/StartCard/Start"},
             {"frame": 2, "keyDown": ["v"]}]
    directions = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]
    last = minutes * 60 * FPS

    def axis(frame, h, v):
        if frame < last:
            steps.append({"frame": frame, "axis": {"Horizontal": h, "Vertical": v}})

    for start in range(3, last, 120 * FPS):
        for t in range(0, 80, 2):
            axis(start + t * FPS, *rnd.choice(directions))
        # Into the south-east corner from anywhere, then back up into the area beside it.
        axis(start + 80 * FPS, 1, -1)
        axis(start + 98 * FPS, -1, 1)
        axis(start + 98 * FPS + FPS * 3 // 2, 0, 0)
    for frame in range(10, last, FPS // 4):
        steps.append({"frame": frame, "click": "/Canvas/PrimaryWeapon"})
    # A cleared level stops its fight; the player then plays it again from its start card. A
    # click on a hidden panel's button does nothing, so these wait for the win.
    for frame in range(20, last, 10 * FPS):
        steps.append({"frame": frame, "click": "/Canvas/LevelComplete/Again"})
        steps.append({"frame": frame + 2, "click": "/Canvas/PauseMenu/StartCard/Start"})
    # The hero may be swarmed faster than "v" heals; it is kept alive so the hour is played.
    for frame in range(30, last, FPS // 2):
        steps.append({"frame": frame, "static": {"key": "health.HP", "value": 100}})
    for minute in snapshots:
        steps.append({"frame": minute * 60 * FPS - 1, "dump": True})
    steps.sort(key=lambda s: s["frame"])
    return steps


def run(exe, minutes, snapshots, seed, script_minutes=None):
    # Every run reads the whole session's script, so the script weighs the same in each.
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "play.json")
        dump = os.path.join(folder, "dump.json")
        with open(script, "w") as f:
            json.dump(play_script(script_minutes or minutes, snapshots, seed), f)
        command = ["/usr/bin/time", "-v", exe, "--headless", "--scene", "1", "--frames", str(minutes * 60 * FPS),
                   "--script", script, "--dump", dump, "--data-dir", os.path.join(folder, "data"), "--seed", str(seed)]
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit("the run failed:\n" + done.stderr[-2000:])
        peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr).group(1))
        with open(dump) as f:
            state = json.load(f)
        return peak, state.get("snapshots", [])


def counts(snapshot):
    objects = snapshot["objects"]
    enemies = sum(1 for o in objects if any(c["type"] == "enamyHit" for c in o["components"]))
    return len(objects), enemies, snapshot["statics"].get("respwon.spownMax")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    default = os.path.join(root, "build", "release", "arcwood")
    if not os.path.exists(default):
        default = os.path.join(root, "build", "ci", "arcwood")
    parser.add_argument("--exe", default=default)
    parser.add_argument("--minutes", type=int, default=60)
    parser.add_argument("--baseline", type=int, default=6, help="minutes of the baseline run")
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    marks = sorted(m for m in {1, 3, args.baseline, 15, 30, 45, args.minutes} if m <= args.minutes)
    # Memory is compared between runs that each keep one snapshot, so the snapshots themselves
    # weigh the same in both.
    base_peak, _ = run(args.exe, args.baseline, [args.baseline], args.seed, args.minutes)
    peak, last_snap = run(args.exe, args.minutes, [args.minutes], args.seed)
    _, snaps = run(args.exe, args.minutes, marks, args.seed)
    print(f"log lines at the end: {len(last_snap[-1].get('log', []))}")
    print(f"{'minute':>6} {'objects':>8} {'enemies':>8} {'respwon.spownMax':>17} {'game seconds':>13}")
    for minute, snap in zip(marks, snaps):
        total, enemies, counter = counts(snap)
        print(f"{minute:>6} {total:>8} {enemies:>8} {counter:>17} {snap['timeSinceStart']:>13.0f}")
    first = counts(snaps[marks.index(args.baseline)])[0]
    last = counts(snaps[-1])[0]
    print(f"objects, minute {args.minutes} / minute {args.baseline}: {last / first:.2f}")
    print(f"peak memory, {args.minutes}-minute run / {args.baseline}-minute run: {peak / base_peak:.2f}"
          f" ({peak} kB / {base_peak} kB)")


if __name__ == "__main__":
    main()
