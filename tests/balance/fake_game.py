#!/usr/bin/env python3
"""A stand-in for the game that the balance simulator's test drives: each seed ends its own way
(an even seed wins, an odd one loses, seed 3 crashes and seed 4 hangs), writing the summary a
real run would."""

import argparse
import json
import os
import signal
import sys
import time
from pathlib import Path

parser = argparse.ArgumentParser()
for flag in ("--seed", "--difficulty", "--character", "--summary", "--data-dir"):
    parser.add_argument(flag, required=True)
for flag in ("--headless", "--new-run", "--autoplay"):
    parser.add_argument(flag, action="store_true", required=True)
args = parser.parse_args()
seed = int(args.seed)
profile = json.loads(Path(args.data_dir, "Player.save").read_text())
if not profile.get("TermsAndConditions"):
    sys.exit("the run did not start from the fixture profile")
if seed == 3:
    os.kill(os.getpid(), signal.SIGSEGV)
if seed == 4:
    time.sleep(60)
victory = seed % 2 == 0
stages = [{"index": i, "scene": f"S_{i}", "time": 10.0 * (i + 1) + seed, "damage_taken": 5.0 * seed}
          for i in range(4 if victory else 2)]
summary = {"result": "victory" if victory else "defeat", "seed": seed,
           "difficulty": args.difficulty, "character": args.character,
           "stage_reached": stages[-1]["index"], "stage_scene": stages[-1]["scene"],
           "time": sum(s["time"] for s in stages), "stages": stages, "kills": seed, "gold": 10,
           "cause_of_defeat": "" if victory else "EN_Test (Base)", "state_hash": "0" * 16}
Path(args.summary).write_text(json.dumps(summary))
sys.exit(0 if victory else 1)
