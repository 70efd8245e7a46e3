#!/usr/bin/env python3
"""Refuses an include under src/ that reaches into a higher layer.

The layers, lowest first: core (object store, reader, run log, shared helpers), library
(defaults, tables, digests), model (model records and the building project), then the four
subsystems built on a calculated building (comparison, scenarios, writers, reports), and last
engine (the run controller), which may include anything. A folder may include its own headers
and those of the layers below it. Exit status 1 lists every offending include.
"""
import pathlib
import re
import sys

ALLOWED = {
    "core": {"core"},
    "library": {"core", "library"},
    "model": {"core", "library", "model"},
    "comparison": {"core", "library", "model", "comparison"},
    "scenarios": {"core", "library", "model", "scenarios"},
    "writers": {"core", "library", "model", "writers"},
    "reports": {"core", "library", "model", "reports"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src")
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        allowed = ALLOWED.get(folder)
        if allowed is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) not in allowed:
                faults.append(f"{path.relative_to(src)}:{number}: {folder} may not include {match.group(1)}/")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
