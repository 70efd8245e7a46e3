#!/usr/bin/env python3
"""Refuses an include under src/ that reaches into a higher layer or across areas unlisted.

The layers, lowest first: core (object store, reader, run log, shared helpers), library
(defaults, tables, digests), model (the model records), the calculation areas (activity,
envelope, heatbalance, lighting, zones, zoneenergy, hotwater, renewables, totals), project (the
building project that loads the records and orders the steps), then the four subsystems built on
a calculated building (comparison, scenarios, writers, reports), and last engine (the run
controller), which may include anything. A folder may include its own headers and those of the
layers below it; an area may include another area's headers only where AREA_USES lists it, so
the areas' includes form no cycle. Exit status 1 lists every offending include.
"""
import pathlib
import re
import sys

BASE = {"core", "library", "model"}
# Which other areas each area includes, and why (CODEMAP.md says the same).
AREA_USES = {
    "activity": set(),
    "envelope": set(),
    "heatbalance": {"envelope"},  # the envelope's codes, building role and weather suffix
    "lighting": set(),
    "zoneenergy": set(),
    "renewables": set(),
    "hotwater": {"zoneenergy", "renewables"},  # the fuel CO2 split, the services guide; the solar plane
    "totals": set(),
    "zones": {"zoneenergy"},  # the zone driver tests the building's role as the energy steps do
}
AREAS = set(AREA_USES)
ABOVE_PROJECT = BASE | AREAS | {"project"}

ALLOWED = {
    "core": {"core"},
    "library": {"core", "library"},
    "model": BASE,
    **{area: BASE | {area} | uses for area, uses in AREA_USES.items()},
    "project": ABOVE_PROJECT,
    "comparison": ABOVE_PROJECT | {"comparison"},
    "scenarios": ABOVE_PROJECT | {"scenarios"},
    "writers": ABOVE_PROJECT | {"writers"},
    "reports": ABOVE_PROJECT | {"reports"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src")
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder == "engine":
            continue
        allowed = ALLOWED.get(folder)
        if allowed is None:
            faults.append(f"{path.relative_to(src)}: the folder {folder}/ is not a layer that tools/check_layers.py knows")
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
