#!/usr/bin/env python3
"""A soak of the batch runner: many runs of ferrolyt-batch on random studies a person could enter.

Each study draws the load type, the section (width, height, span), for each of the five input
quantities its distribution type (0..3) and its Mi and Sigma, the interval count, the integration
method, the classic or the refined computation, the bound and the years (start, step and end, up
to year 300). Every run must end by itself (no hang: a time limit per run) with one of the tool's
own exit statuses (no crash, no signal), and in a refined run every block that the run computed
must be a probability triple in every year: U, D and F each in 0..1 and their sum 1. The first and
the last run are the same study, and the last may not take more resident memory than the first.

A run that breaks one of these is printed with its command line, so that it can be repeated. The
exit status is 1 when any run did.

  tests/stress/soak.py --batch build/default/tools/ferrolyt-batch --runs 1000 --seed 1
"""

import argparse
import csv
import os
import random
import shlex
import signal
import subprocess
import sys
import tempfile
import time

QUANTITIES = {
    # stem: (Mi of a first start, Sigma of a first start)
    "PocKmit": (1e6, 1e5),
    "MezKlu": (200.0, 20.0),
    "Zat": (6.0, 0.6),
    "PoNaTr": (0.2, 0.05),
    "NejRoz": (2.0, 0.2),
}
SOURCE_KEYS = {"PocKmit": "CBCelKmitZad", "MezKlu": "CBMezKluZad", "Zat": "CBZatZad",
               "PoNaTr": "CBPoNaTrZad", "NejRoz": "CBNejRozZad"}

# The load of a first start (6 kN in three-point bending over a 400 mm span) gives about 36 MPa
# in the flange; these factors give the other load types loads of a like effect (a force in kN,
# for pure bending a moment in kNm).
LOAD_SCALE = {0: 6.0, 1: 0.1, 2: 1.0, 3: 1.5}

EXIT_STATUSES = {0, 1, 2}  # success, run refused or stopped or output not written, refused input
TRIPLE_TOLERANCE = 1e-9
RSS_SLACK_KB = 4096


def number(value):
    """A field text as a person types it: four significant digits."""
    return f"{value:.4g}"


def reference_study():
    """The study of the first and the last run: a first start, refined, over 120 years."""
    return [("EdRokKon", "120"), ("EdPocetIntervalu", "32")], True


def random_study(rng):
    settings = []
    load_type = rng.randrange(4)
    settings.append(("CBTypNamahani", str(load_type)))
    width = rng.randint(5, 40)
    height = rng.randint(max(20, 3 * width), 400)
    span = rng.randint(2 * height, 20 * height)
    settings += [("EdSirkaB", str(width)), ("EdVyskaH", str(height)), ("EdRozpetiS", str(span))]
    for stem, (mi, sigma) in QUANTITIES.items():
        scale = rng.uniform(0.6, 1.6)
        if stem == "Zat":
            # The same stress in the flange whatever the section: the load grows with the
            # section modulus (w h^2) and, in bending by a force, falls with the span.
            modulus = (width * height * height) / (10 * 100 * 100)
            scale *= LOAD_SCALE[load_type] * modulus * (400 / span if load_type in (2, 3) else 1)
        mean = mi * scale
        kind = rng.randrange(4)
        if kind >= 2:
            # The Gumbel types have a long exponential tail, which at epsilon 1E-8 reaches some 15
            # standard deviations out: a quantity that must stay positive gets a narrow one.
            deviation = mean * rng.uniform(0.02, 0.06)
        else:
            deviation = mean * (sigma / mi) * rng.uniform(0.5, 1.5)
            if kind == 0:
                deviation = min(deviation, mean / 7)  # no negative tail at epsilon 1E-8
        settings += [(SOURCE_KEYS[stem], "0"), (f"CBTyp{stem}", str(kind)),
                     (f"Ed{stem}Mi", number(mean)), (f"Ed{stem}Sigma", number(deviation))]
    settings.append(("EdPocetIntervalu", str(rng.choice([8, 12, 16, 24, 32, 48, 64]))))
    settings.append(("CBMetoda", str(rng.randrange(5))))
    start = rng.choice([0, 0, 0, rng.randint(0, 60)])
    step = rng.choice([1, 1, 1, 2, 5, 10])
    end = rng.randint(start + step, 300)
    settings += [("EdRokT", str(start)), ("EdRokKrok", str(step)), ("EdRokKon", str(end))]
    bound = rng.randrange(2)
    settings += [("Dolni mez", str(1 - bound)), ("Horni Mez", str(bound))]
    refined = rng.random() < 0.5
    return settings, refined


def command(batch, settings, refined, csv_path):
    arguments = [batch, "run", "--threads", "1", "--csv", csv_path]
    for key, value in settings:
        arguments += ["--set", f"{key}={value}"]
    if refined:
        arguments.append("--refined")
    return arguments


def shell_line(arguments):
    return shlex.join(arguments)


def run_once(arguments, timeout):
    """Runs the tool; returns (wait status or None on a hang, peak resident memory in kB, seconds,
    standard error)."""
    started = time.monotonic()
    with tempfile.TemporaryFile() as errors:
        process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=errors,
                                   stdin=subprocess.DEVNULL)
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() - started > timeout:
                process.kill()
                os.wait4(process.pid, 0)
                status, usage = None, None
                break
            time.sleep(0.005)
        process.returncode = 0  # reaped above
        errors.seek(0)
        text = errors.read().decode("utf-8", "replace")
    return status, (usage.ru_maxrss if usage else 0), time.monotonic() - started, text


def refusal(errors):
    """The message a run that did not finish ended with: its error box's first line."""
    lines = [line.strip() for line in errors.splitlines() if line.strip()]
    for index, line in enumerate(lines):
        if line.startswith("E r r o r") or line.startswith("ferrolyt-batch:"):
            text = line
            if index + 2 < len(lines) and lines[index + 1] == "":
                text += " " + lines[index + 2]
            return text[:160]
    return lines[-1][:160] if lines else "(nothing on standard error)"


def non_triples(csv_path):
    """The (year, block, U, D, F) of every computed block that is no probability triple."""
    found = []
    with open(csv_path, newline="") as handle:
        rows = list(csv.reader(handle))
    header = rows[0]
    blocks = (len(header) - 1) // 3
    for row in rows[1:]:
        year = int(row[0])
        for block in range(blocks):
            u, d, f = (float(x) for x in row[1 + 3 * block: 4 + 3 * block])
            if u == 0 and d == 0 and f == 0:
                continue  # a block the run did not compute
            inside = all(-TRIPLE_TOLERANCE <= x <= 1 + TRIPLE_TOLERANCE for x in (u, d, f))
            if not inside or abs(u + d + f - 1) > TRIPLE_TOLERANCE:
                found.append((year, block, u, d, f))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--batch", required=True, help="the ferrolyt-batch executable")
    parser.add_argument("--runs", type=int, default=1000, help="random studies (default 1000)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=600.0, help="seconds a run may take")
    parser.add_argument("--verbose", action="store_true",
                        help="print every run: its status, time and command line")
    arguments = parser.parse_args()

    rng = random.Random(arguments.seed)
    studies = [reference_study()]
    studies += [random_study(rng) for _ in range(arguments.runs)]
    studies.append(reference_study())

    failures = 0
    statuses = {}
    reasons = {}
    refined_runs = triple_runs = 0
    flagged = []
    memory = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="ferrolyt-soak-") as folder:
        csv_path = os.path.join(folder, "years.csv")
        for index, (settings, refined) in enumerate(studies):
            if os.path.exists(csv_path):
                os.remove(csv_path)
            line = command(arguments.batch, settings, refined, csv_path)
            status, rss, seconds, errors = run_once(line, arguments.timeout)
            memory.append(rss)
            label = f"run {index}"
            if arguments.verbose:
                print(f"{label}: status {status}, {seconds:.1f} s, {rss} kB: {shell_line(line)}\n"
                      + "\n".join(errors.splitlines()[-3:]), flush=True)
            if status is None:
                failures += 1
                print(f"{label}: HANG (no end after {arguments.timeout:.0f} s): "
                      f"{shell_line(line)}")
                continue
            if os.WIFSIGNALED(status):
                failures += 1
                print(f"{label}: CRASH (signal {os.WTERMSIG(status)}): {shell_line(line)}\n"
                      f"{errors[-2000:]}")
                continue
            code = os.WEXITSTATUS(status)
            statuses[code] = statuses.get(code, 0) + 1
            if code != 0:
                reason = refusal(errors)
                reasons[reason] = reasons.get(reason, 0) + 1
            if code not in EXIT_STATUSES:
                failures += 1
                print(f"{label}: exit status {code}: {shell_line(line)}\n{errors[-2000:]}")
                continue
            if refined and os.path.exists(csv_path):
                refined_runs += 1
                bad = non_triples(csv_path)
                if bad:
                    failures += 1
                    flagged.append(index)
                    year, block, u, d, f = bad[0]
                    print(f"{label}: NO PROBABILITY TRIPLE in {len(bad)} year(s) and block(s), "
                          f"first year {year} block {block}: U={u!r} D={d!r} F={f!r}\n"
                          f"  {shell_line(line)}")
                else:
                    triple_runs += 1
            if (index + 1) % 50 == 0:
                print(f"... {index + 1} runs, {time.monotonic() - started:.0f} s", flush=True)

    first, last = memory[0], memory[-1]
    if last > first + RSS_SLACK_KB:
        failures += 1
        print(f"MEMORY: the last run took {last} kB, the first {first} kB")
    print(f"soak: {len(studies)} runs ({arguments.runs} random, seed {arguments.seed}) in "
          f"{time.monotonic() - started:.0f} s; exit statuses "
          + ", ".join(f"{code}: {count}" for code, count in sorted(statuses.items()))
          + f"; refined runs checked {refined_runs}, all triples in {triple_runs}, flagged "
          f"{len(flagged)}; peak memory first {first} kB, last {last} kB, largest {max(memory)} kB;"
          f" {failures} failure(s)")
    for reason, count in sorted(reasons.items(), key=lambda item: -item[1]):
        print(f"  {count} run(s) not finished or refused: {reason}")
    return 1 if failures else 0


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    sys.exit(main())
