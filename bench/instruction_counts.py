#!/usr/bin/env python3
"""Instructions of each stage of whole runs, counted by callgrind: repeatable whatever else the
machine is doing, so that a change can be judged by a few million instructions where a timed run
would drown it in noise.

The buildings are those of bench/whole_run.py: the generated building of 100 zones (its England
compliance check with certificate: actual, notional and reference buildings) and, with
--actual, the same building with no compliance object, so that only the actual building is
loaded, calculated and reported. Each runs once under callgrind through an ini file in a scratch
folder; the counts of a stage are the instructions spent in its functions when called from
outside them (so that a stage whose functions call each other is not counted twice), summed over
the run, and per 100 zones where the stage works per zone.

usage: instruction_counts.py [BENCH_BUILD_DIR] [--zones N] [--actual] [--keep DIR] [--top N]
       (default build-bench, built by `make bench`; --keep leaves the callgrind file in DIR;
       --top N also lists the N functions of most instructions of their own)
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import whole_run  # noqa: E402  (the generated building and the scratch folders)

# label, the functions of the stage (a regular expression on the demangled name), per zone
STAGES = [
    ("whole run", r"^main$", False),
    ("libraries", r"^TOLV::Defaults\(\)", False),
    ("definition file", r"^BOC::(TakeDefinitions|ReadDefinitionFile|BuildClassList)\(", False),
    ("input loads", r"^BOC::Init\(", True),
    ("  listing and error files", r"^BOC::(WriteBdl)\(", True),
    ("records and set-up", r"BuildingLoader::Visit\(", True),
    ("calculations", r"^PROJECT::Calc\(", True),
    ("  envelope", r"^(WALL::Calc|PROJECT::f_WALL_netarea)\(", True),
    ("  heat balance", r"^SPACE::", True),
    ("  lighting", r"^ZONE::fLIGHT_", True),
    ("  store writes", r"^BOC::ModKey", True),
    ("comparison generation", r"Generate\(PROJECT&", True),
    ("  comparison input files", r"^BOC::Write_INP\(", True),
    ("result files", r"^PROJECT::(Results1|Results|Results_dhw|Results_ovh)\(", True),
    ("CSV and HTML data reflection", r"^PROJECT::dataref_(csv|htm)\(", True),
    ("PDF reports", r"^PROJECT::(PDF_DataReflection|PDF_Report)\(", True),
    ("sibling-tool files", r"^TOLV::f(OSMIT|Certan|Certan_JER|Fenta|Hubrin|Pelmot)\(", False),
]


def parse(path):
    """(names by id, [(caller, callee, inclusive)], self cost by function) of a callgrind file."""
    names, edges, own = {}, [], {}
    fn = None
    callee = None
    pending_call = False

    def name_of(text):
        m = re.match(r"\((\d+)\)(?: (.*))?$", text)
        if not m:
            return text
        if m.group(2) is not None:
            names[m.group(1)] = m.group(2)
        return names.get(m.group(1), m.group(1))

    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line[0] == "#":
                continue
            if line.startswith("fn="):
                fn = name_of(line[3:])
                continue
            if line.startswith("cfn="):
                callee = name_of(line[4:])
                continue
            if line.startswith("calls="):
                pending_call = True
                continue
            if "=" in line.split(" ")[0]:
                continue  # ob=, fl=, fi=, fe=, cob=, cfi=, and the header's keys
            if line[0] in "0123456789+-*":
                parts = line.split()
                if len(parts) < 2:
                    continue
                cost = int(parts[1])
                if pending_call:
                    edges.append((fn, callee, cost))
                    pending_call = False
                else:
                    own[fn] = own.get(fn, 0) + cost
    return edges, own


def stage_counts(edges, own):
    counts = []
    for label, pattern, per_zone in STAGES:
        inside = re.compile(pattern)
        total = sum(cost for caller, callee, cost in edges
                    if inside.search(callee or "") and not inside.search(caller or ""))
        if label == "whole run":
            total = sum(own.values())
        counts.append((label, total, per_zone))
    return counts


def main(argv):
    args = argv[1:]
    build = "build-bench"
    zones, actual, keep, top = 100, False, None, 0
    i = 0
    while i < len(args):
        if args[i] == "--zones":
            zones = int(args[i + 1]); i += 2
        elif args[i] == "--actual":
            actual = True; i += 1
        elif args[i] == "--keep":
            keep = args[i + 1]; i += 2
        elif args[i] == "--top":
            top = int(args[i + 1]); i += 2
        else:
            build = args[i]; i += 1
    binary = os.path.abspath(os.path.join(build, "tolv"))
    if not os.path.exists(binary):
        print(f"{binary} not found: run make bench first", file=sys.stderr)
        return 2
    text = whole_run.generated_building(zones)
    if actual:
        text = text.replace("   BR-TYPE = England\n   EPC-TYPE = EPC England\n", "")
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, "run")
        name = f"zones{zones}.inp"
        ini = whole_run.prepare(folder, name, text)
        out = os.path.join(keep or scratch, f"callgrind.zones{zones}{'.actual' if actual else ''}.out")
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", binary, "/I", ini],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        edges, own = parse(out)
    kind = "actual building alone" if actual else "compliance check with certificate"
    print(f"instructions of the generated building of {zones} zones ({kind}), in millions:")
    print(f"{'stage':<34} {'whole':>9} {'per 100 zones':>14}")
    for label, total, per_zone in stage_counts(edges, own):
        per = f"{total / 1e6 * 100 / zones:>14.2f}" if per_zone else f"{'':>14}"
        print(f"{label:<34} {total / 1e6:>9.2f} {per}")
    if top:
        print(f"\nfunctions of most instructions of their own:")
        for fn, cost in sorted(own.items(), key=lambda kv: -kv[1])[:top]:
            print(f"{cost / 1e6:>9.2f}  {fn[:150]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
