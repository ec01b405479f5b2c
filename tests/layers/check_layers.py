#!/usr/bin/env python3
"""Checks the order of the layers: no library includes a header of a library built after it, and
nothing below the windows includes a Qt header (the shared library's message box aside).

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
# The windows are the only layer besides the shared library that speaks Qt.
QT_FOLDERS = {"tessalib", "ui"}
RANK = {prefix: rank for rank, (_, prefixes) in enumerate(LAYERS) for prefix in prefixes}
FOLDER_RANK = {folder: rank for rank, (folder, _) in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
QT = re.compile(r"^Q[A-Z]\w*(/|$)|^Qt\w*/")


def main(root):
    root = Path(root)
    problems = []
    for folder, rank in FOLDER_RANK.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".hpp", ".cpp", ".c"):
                continue
            for header in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
                prefix = header.split("/", 1)[0] if "/" in header else None
                if prefix in RANK and RANK[prefix] > rank:
                    problems.append(f"{path.relative_to(root)}: includes {header}, a layer above")
                if folder not in QT_FOLDERS and QT.match(header):
                    problems.append(f"{path.relative_to(root)}: includes the Qt header {header}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
