#!/usr/bin/env python3
"""Runs the start command's launcher as on a machine without a display and checks that it says so
in one line and computes the first-start study instead of failing; arguments go to the headless
runner.

Usage: check_start.py LAUNCH_SCRIPT BUILD_DIR. Prints every problem and exits 1 if there is one.
"""
import os
import subprocess
import sys


def main(launcher, build):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment["FERROLYT_BUILD"] = build
    problems = []

    result = subprocess.run(["bash", launcher], capture_output=True, text=True, env=environment)
    notes = [line for line in result.stderr.splitlines() if "No display" in line]
    if result.returncode != 0:
        problems.append(f"without a display the start failed ({result.returncode}):\n"
                        f"{result.stdout}{result.stderr}")
    if len(notes) != 1 or "DISPLAY" not in notes[0]:
        problems.append(f"expected one line about the missing display, got:\n{result.stderr}")
    if not result.stdout.strip():
        problems.append("the first-start study printed nothing")

    result = subprocess.run(["bash", launcher, "--help"], capture_output=True, text=True,
                            env=environment)
    if result.returncode != 0 or "run" not in result.stdout or "No display" in result.stderr:
        problems.append(f"arguments did not go to the headless runner:\n"
                        f"{result.stdout}{result.stderr}")

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
