#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks what a person gets: the programs, the
library they load, the desktop entry and the icon, and that the installed programs find their
library in the installed tree and not in the build tree.

Usage: check_install.py CMAKE BUILD_DIR. Prints every problem and exits 1 if there is one.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def library_folder(ldd_output, name):
    """The folder, symbolic links resolved, from which ldd says `name` is loaded."""
    for line in ldd_output.splitlines():
        match = re.match(r"\s*(\S+) => (.+) \(0x[0-9a-f]+\)$", line)
        if match and match.group(1).startswith(name):
            return Path(os.path.realpath(match.group(2))).parent
    return None


def check(cmake, build):
    problems = []
    # A prefix with a blank in it: the desktop entry must still start the program.
    with tempfile.TemporaryDirectory(prefix="ferrolyt-install-") as scratch:
        prefix = Path(scratch) / "install root"
        result = run(cmake, "--install", build, "--prefix", str(prefix))
        if result.returncode != 0:
            return [f"cmake --install failed:\n{result.stdout}{result.stderr}"]

        expected = [
            "bin/ferrolyt",
            "bin/ferrolyt-batch",
            "share/applications/ferrolyt.desktop",
            "share/icons/hicolor/scalable/apps/ferrolyt.svg",
        ]
        for relative in expected:
            if not (prefix / relative).is_file():
                problems.append(f"missing {relative}")
        for program in ("bin/ferrolyt", "bin/ferrolyt-batch"):
            path = prefix / program
            if path.is_file() and not os.access(path, os.X_OK):
                problems.append(f"{program} is not executable")
        libraries = sorted(p.name for p in (prefix / "lib").glob("libtessalib.so*"))
        if not any(re.fullmatch(r"libtessalib\.so\.\d+", name) for name in libraries):
            problems.append(f"no libtessalib.so.<major> in lib/ (found {libraries})")
        # The message box's module beside the library, where the library loads it from, with
        # every library it needs found.
        module = prefix / "lib/libtessalib-widgets.so"
        if not module.is_file():
            problems.append("missing lib/libtessalib-widgets.so")
        else:
            result = run("ldd", str(module))
            if result.returncode != 0 or "not found" in result.stdout:
                problems.append(f"ldd lib/libtessalib-widgets.so:\n{result.stdout}{result.stderr}")
            # A box shown through the installed library comes from the installed module: the
            # message box tests of the build, pointed at the installed library.
            dialog_tests = Path(build) / "tests/tessalib/tessalib_dialog_tests"
            if dialog_tests.is_file():
                boxes = dict(os.environ, LD_LIBRARY_PATH=str(prefix / "lib"), LD_DEBUG="files",
                             QT_QPA_PLATFORM="offscreen")
                result = run(str(dialog_tests),
                             "--gtest_filter=MessageDialog.ClosedWithoutAButtonAnswersCancel",
                             env=boxes)
                if result.returncode != 0 or f"file={module} " not in result.stderr:
                    problems.append(f"a box through the installed library does not load "
                                    f"{module}:\n{result.stdout}")

        # The installed programs load the installed library, whatever the environment says.
        environment = {k: v for k, v in os.environ.items() if k != "LD_LIBRARY_PATH"}
        for program in ("bin/ferrolyt", "bin/ferrolyt-batch"):
            result = run("ldd", str(prefix / program), env=environment)
            if result.returncode != 0 or "not found" in result.stdout:
                problems.append(f"ldd {program}:\n{result.stdout}{result.stderr}")
                continue
            folder = library_folder(result.stdout, "libtessalib.so")
            if folder != Path(os.path.realpath(prefix / "lib")):
                problems.append(f"{program} loads its library from {folder}, not from lib/")
            # The batch runner shows no window: it starts without the window libraries.
            if program == "bin/ferrolyt-batch" and "libQt6" in result.stdout:
                problems.append(f"{program} loads the window libraries:\n{result.stdout}")

        # A copy of the tree still works after the build tree is gone from its search path: the
        # RUNPATH is relative to the program.
        moved = Path(scratch) / "moved"
        shutil.copytree(prefix, moved, symlinks=True)
        result = run("ldd", str(moved / "bin/ferrolyt"), env=environment)
        folder = library_folder(result.stdout, "libtessalib.so")
        if "not found" in result.stdout or folder != Path(os.path.realpath(moved / "lib")):
            problems.append(f"a moved installation does not find its library:\n{result.stdout}")

        desktop = prefix / "share/applications/ferrolyt.desktop"
        if desktop.is_file():
            text = desktop.read_text(encoding="utf-8")
            for line in ("Type=Application", "Categories=Science;Engineering;",
                         f'Exec="{prefix}/bin/ferrolyt"',
                         f"Icon={prefix}/share/icons/hicolor/scalable/apps/ferrolyt.svg"):
                if line not in text.splitlines():
                    problems.append(f"the desktop entry lacks the line {line!r}")
            if not re.search(r"^Comment=.+", text, re.M):
                problems.append("the desktop entry has no comment")
            validator = shutil.which("desktop-file-validate")
            if validator is None:
                problems.append("desktop-file-validate is missing (scripts/install-deps.sh)")
            else:
                result = run(validator, str(desktop))
                if result.returncode != 0 or result.stdout.strip():
                    problems.append(f"desktop-file-validate:\n{result.stdout}{result.stderr}")

        icon = prefix / "share/icons/hicolor/scalable/apps/ferrolyt.svg"
        if icon.is_file() and "<svg" not in icon.read_text(encoding="utf-8"):
            problems.append("the icon is not an SVG picture")
    return problems


def main(cmake, build):
    problems = check(cmake, build)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
