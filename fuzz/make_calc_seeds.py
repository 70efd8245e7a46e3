#!/usr/bin/env python3
"""Writes the seed inputs of the whole-assessment fuzz target: each example building with the two
leading bytes that choose its own run type (see fuzz/run_type_prefix.h), and the extra building
files given, each under every run type a branch takes.

Usage: make_calc_seeds.py OUTPUT_FOLDER EXAMPLE.inp... [--all-types BUILDING.inp...]
"""
import os
import re
import sys

BR = ["None", "England", "Scotland", "England and Wales without guide values", "Not in use", "Jersey", "Wales"]
EPC = ["None", "EPC England", "EPC Wales", "EPC Scotland", "EPC Northern Ireland"]
GD = ["None", "Green Deal"]
GD_STAGE = ["Stage 1", "Stage 2"]
S63 = ["None", "Scotland Section 63 Action Plan"]
S63_STAGE = ["Scottish Building Regulations 2002", "All Prescriptive Measures", "Selected Prescriptive Measures"]
KEYWORDS = {"BR-TYPE": BR, "EPC-TYPE": EPC, "GD-TYPE": GD, "GD-STAGE": GD_STAGE, "S63-TYPE": S63,
            "S63-STAGE": S63_STAGE}
LINE = re.compile(rb"^[ \t]*(BR-TYPE|EPC-TYPE|GD-TYPE|GD-STAGE|S63-TYPE|S63-STAGE)[ \t]*=[ \t]*(.*?)[ \t\r]*$")

# One run type of each branch and stage: (BR, EPC, GD, GD stage, S63, S63 stage) indices.
BRANCH_TYPES = [(0, 0, 0, 0, 0, 0), (1, 1, 0, 0, 0, 0), (6, 2, 0, 0, 0, 0), (0, 4, 0, 0, 0, 0), (2, 0, 0, 0, 0, 0),
                (0, 3, 0, 0, 0, 0), (5, 0, 0, 0, 0, 0), (3, 0, 0, 0, 0, 0), (0, 0, 1, 0, 0, 0), (0, 0, 1, 1, 0, 0),
                (0, 0, 0, 0, 1, 0), (0, 0, 0, 0, 1, 1), (0, 0, 0, 0, 1, 2)]


def prefix(br, epc, gd, gd_stage, s63, s63_stage):
    return bytes([br + 7 * epc, gd | (gd_stage << 1) | (s63 << 2) | (s63_stage << 3)])


def own_type(text):
    found = {k: 0 for k in KEYWORDS}
    for line in text.split(b"\n"):
        m = LINE.match(line)
        if m:
            keyword, code = m.group(1).decode(), m.group(2).decode(errors="replace")
            if code in KEYWORDS[keyword]:
                found[keyword] = KEYWORDS[keyword].index(code)
    return tuple(found[k] for k in ("BR-TYPE", "EPC-TYPE", "GD-TYPE", "GD-STAGE", "S63-TYPE", "S63-STAGE"))


def without_type_lines(text):
    return b"\n".join(line for line in text.split(b"\n") if not LINE.match(line))


def main(argv):
    out, rest = argv[1], argv[2:]
    all_types = []
    if "--all-types" in rest:
        at = rest.index("--all-types")
        rest, all_types = rest[:at], rest[at + 1:]
    os.makedirs(out, exist_ok=True)
    for path in rest:
        with open(path, "rb") as f:
            text = f.read()
        name = os.path.basename(path)[:-4]
        with open(os.path.join(out, f"{name}.seed"), "wb") as f:
            f.write(prefix(*own_type(text)) + without_type_lines(text))
    for path in all_types:
        with open(path, "rb") as f:
            text = without_type_lines(f.read())
        name = os.path.basename(path)[:-4]
        for n, types in enumerate(BRANCH_TYPES):
            with open(os.path.join(out, f"{name}-type{n}.seed"), "wb") as f:
                f.write(prefix(*types) + text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
