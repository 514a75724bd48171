#!/usr/bin/env python3
"""Runs every transcript in README.md and docs/*.md as a newcomer would and
compares what it prints with what the page shows.

A transcript is a fenced block with lines that begin with "$ ": each such line
is a command, the lines after it up to the next command are what it prints
(stdout and stderr together), and a line "..." stands for any number of lines.
CR LF prints as a terminal shows it, as LF. The commands of one block run in turn, in a scratch folder that holds a copy
of examples/, with the built brindle-scan first on the PATH.

usage: doc_examples_test.py SOURCE_DIR BRINDLE_SCAN
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^```")


def fenced_blocks(text):
    """The blocks of a Markdown text, each as (first line number, its lines)."""
    blocks, lines, start = [], None, 0
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line.strip()):
            if lines is None:
                lines, start = [], number + 1
            else:
                blocks.append((start, lines))
                lines = None
        elif lines is not None:
            lines.append(line)
    return blocks


def transcript(lines):
    """The block's commands, each with the lines it should print; [] for a block
    that is not a transcript."""
    steps = []
    for line in lines:
        if line.startswith("$ "):
            steps.append((line[2:], []))
        elif steps:
            steps[-1][1].append(line)
    return steps


def expected_pattern(lines):
    parts = ["(?:.*\n)*?" if line == "..." else re.escape(line + "\n") for line in lines]
    return re.compile("".join(parts))


def run_block(source, scan_dir, page, start, steps):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copytree(source / "examples", pathlib.Path(scratch) / "examples")
        env = {"PATH": f"{scan_dir}:/usr/bin:/bin", "LC_ALL": "C.UTF-8", "HOME": scratch}
        for command, lines in steps:
            done = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=scratch, env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
            # A page cannot show a CR: CSV rows and --pane lines read as a terminal shows them.
            printed = done.stdout.decode("utf-8", "replace").replace("\r\n", "\n")
            where = f"{page}:{start}: $ {command}"
            if done.returncode != 0:
                failures.append(f"{where}\n  exits with status {done.returncode}:\n{printed}")
            elif not expected_pattern(lines).fullmatch(printed):
                shown = "".join(line + "\n" for line in lines)
                failures.append(f"{where}\n--- the page shows\n{shown}--- it prints\n{printed}")
    return failures


def main():
    source, scan = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    pages = [source / "README.md"] + sorted((source / "docs").glob("*.md"))
    failures, count = [], 0
    for page in pages:
        for start, lines in fenced_blocks(page.read_text(encoding="utf-8")):
            steps = transcript(lines)
            if steps:
                count += len(steps)
                failures += run_block(source, scan.parent, page.relative_to(source), start, steps)
    for failure in failures:
        print(failure, file=sys.stderr)
    if count == 0:
        print("no transcript found", file=sys.stderr)
        return 1
    print(f"{count} commands, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
