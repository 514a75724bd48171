#!/usr/bin/env python3
"""scripts/check-layers on a scratch core of a few files: the includes that
keep the order pass, and each one against it fails, named by file and line."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

# A core that keeps the order: each folder includes its own and earlier ones.
GOOD = {
    "records.h": "#pragma once\n",
    "log_analysis.h": '#include "records.h"\n',
    "scan_log.cpp": '#include "writers/csv.h"\n#include "reading/file.h"\n',
    "reading/file.h": '#include "records.h"\n',
    "reading/file.cpp": '#include "file.h"\n#include <string>\n',
    "recognition/cut.h": '#include "reading/file.h"\n#include "log_analysis.h"\n',
    "night/set.h": '#include "recognition/cut.h"\n#include "../reading/file.h"\n',
    "writers/csv.h": '#include "night/set.h"\n#include "reading/file.h"\n#include "zlib.h"\n',
}

# (file, the include added as its second line, what the report must say)
BAD = [
    ("reading/file.cpp", '#include "recognition/cut.h"', "reading/ comes before recognition/"),
    ("recognition/cut.h", '#include "night/set.h"', "recognition/ comes before night/"),
    ("night/set.h", '#include "../writers/csv.h"', "night/ comes before writers/"),
    ("records.h", '#include "reading/file.h"', "top-level header may include only"),
    ("log_analysis.h", '#include "night/set.h"', "top-level header may include only"),
]


def run(files):
    with tempfile.TemporaryDirectory() as scratch:
        core = pathlib.Path(scratch) / "log_analysis"
        for name, text in files.items():
            (core / name).parent.mkdir(parents=True, exist_ok=True)
            (core / name).write_text(text)
        result = subprocess.run([sys.executable, str(CHECK), str(core)],
                                capture_output=True, text=True)
        return result.returncode, result.stdout


def main():
    failures = []
    status, out = run(GOOD)
    if status != 0 or out:
        failures.append(f"the ordered core failed ({status}): {out}")
    for name, include, reason in BAD:
        files = dict(GOOD)
        lines = files[name].splitlines()
        files[name] = "\n".join(lines[:1] + [include] + lines[1:]) + "\n"
        status, out = run(files)
        expected = f"log_analysis/{name}:2: {include}: "
        if status != 1 or expected not in out or reason not in out:
            failures.append(f"{name} with {include}: status {status}, report: {out!r}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
