#!/usr/bin/env python3
"""Checks the order of the layers: no library includes a header of a library built after it, and
nothing below the windows includes a Qt header (the shared library's message box aside).

Inside the engine the same holds for its stages (engine/<stage>/): a stage includes the headers of
its own stage and of the stages before it. Stages of the same rank are peers and include neither
the other: the classic and the refined computation stand side by side, and only the run uses both.

Usage: check_layers.py SOURCE_ROOT. Prints every offending include and exits 1 if there is one.
"""
import re
import sys
from pathlib import Path

# Lowest first. A folder's sources may include the headers of their own layer and of those below.
LAYERS = [
    ("texts", ["texts"]),
    ("tessalib", ["tessalib"]),
    ("model", ["model"]),
    ("distributions", ["distributions"]),
    ("engine", ["engine"]),
    ("rawdata", ["rawdata"]),
    ("histview", ["histview"]),
    ("files", ["settings", "projectfile", "spreadsheet"]),
    ("ui", ["ui"]),
]
# The engine's stages with their ranks, lowest first; equal ranks are peers.
ENGINE_STAGES = {
    "inputs": 0,
    "loads": 1,
    "resistance": 2,
    "planning": 3,
    "classic": 4,
    "refined": 4,
    "report": 5,
    "run": 6,
}
# The windows are the only layer besides the shared library that speaks Qt.
QT_FOLDERS = {"tessalib", "ui"}
RANK = {prefix: rank for rank, (_, prefixes) in enumerate(LAYERS) for prefix in prefixes}
FOLDER_RANK = {folder: rank for rank, (folder, _) in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
QT = re.compile(r"^Q[A-Z]\w*(/|$)|^Qt\w*/")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c")


def engine_stage_problem(stage, header):
    """What is wrong with a source of engine stage `stage` including `header`, or None."""
    parts = header.split("/")
    if parts[0] != "engine":
        return None
    if len(parts) < 3 or parts[1] not in ENGINE_STAGES:
        return "an engine header outside every stage"
    included = parts[1]
    if included == stage:
        return None
    if ENGINE_STAGES[included] > ENGINE_STAGES[stage]:
        return "a later stage"
    if ENGINE_STAGES[included] == ENGINE_STAGES[stage]:
        return "a peer stage"
    return None


def problems_in(root):
    root = Path(root)
    problems = []
    for folder, rank in FOLDER_RANK.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            relative = path.relative_to(root)
            stage = relative.parts[1] if folder == "engine" and len(relative.parts) > 2 else None
            if folder == "engine" and stage not in ENGINE_STAGES:
                problems.append(f"{relative}: lies in no stage of the engine")
                stage = None
            for header in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
                prefix = header.split("/", 1)[0] if "/" in header else None
                if prefix in RANK and RANK[prefix] > rank:
                    problems.append(f"{relative}: includes {header}, a layer above")
                if stage is not None:
                    problem = engine_stage_problem(stage, header)
                    if problem:
                        problems.append(f"{relative}: includes {header}, {problem}")
                if folder not in QT_FOLDERS and QT.match(header):
                    problems.append(f"{relative}: includes the Qt header {header}")
    return problems


def main(root):
    problems = problems_in(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
