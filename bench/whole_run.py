#!/usr/bin/env python3
"""Whole runs of the engine: command line, libraries, loading and calculating the actual
building, the dispatch and the end of the run, timed from outside the process.

Four buildings: the smallest input the definitions accept (the fixed cost of a run: the four
libraries and the definition file), the shipped example, and generated buildings of 200 and 400
zones (HVAC systems of 20 zones, each zone with four external walls carrying a window and
thermal bridges, a roof and a floor). Each runs in a scratch folder through an ini file that
points at the shipped library folder, in turn with the floor program bench/io_floor, which only
reads the same input files and writes as many output bytes as the run did. Printed per building:
the median wall times of both, their ratio against its goal, and the peak resident memory of
the largest process of each. With strace on the machine, one run of the largest building also
lists every file that the run opens more than once for reading (there should be none).

usage: whole_run.py [BENCH_BUILD_DIR]     (default build-bench; `make bench` builds it)
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data") + "/"
RUNS = 15

PREAMBLE = """"Generated building" = GENERAL
   WEATHER = LON
   B-TYPE = Offices and Workshop businesses
   MAX-STOREY = 4
   ..
"Compliance" = COMPLIANCE
   BR-TYPE = England
   EPC-TYPE = EPC England
   ..
"""

LIBRARY_OBJECTS = """"External wall" = CONSTRUCTION
   TYPE = U_VALUE
   U-VALUE = 0.26
   CM = ( 150, 150 )
   ..
"Flat roof" = CONSTRUCTION
   TYPE = U_VALUE
   U-VALUE = 0.18
   CM = ( 20, 20 )
   ..
"Ground floor" = CONSTRUCTION
   TYPE = U_VALUE
   U-VALUE = 0.22
   CM = ( 110, 110 )
   ..
"Double glazing" = GLASS
   LIG-SOL-TRANS = 0.72
   TOT-SOL-TRANS = 0.42
   U-VALUE = 1.4
   U-VALUE-CORR = Vertical
   ..
"Gas water heater" = DHW-GENERATOR
   HEAT-GEN-TYPE = Stand-alone water heater
   FUEL-TYPE = Natural Gas
   DHW-GEN-SEFF = 0.9
   ..
"""

SYSTEM = """"{name}" = HVAC-SYSTEM
   TYPE = Central heating using water: radiators
   HEAT-SOURCE = LTHW boiler
   FUEL-TYPE = Natural Gas
   HEAT-SSEFF = 0.89
   HEAT-GEN-SEFF = 0.92
   ..
"""

ZONE = """"{name}" = ZONE
   AREA = 100
   HEIGHT = 3
   ACTIVITY = 2
   DHW-GENERATOR = "Gas water heater"
   Q-V-TYPE = Natural Supply
   Q50-INF = 5
   ..
"""

WALL = """"{name}" = WALL
   TYPE-ENV = Wall
   TYPE = Exterior
   CONSTRUCTION = "External wall"
   ORIENTATION = {orientation}
   AREA = 30
   LENGTH = 10
   PITCH = 90
   ..
"{name} junctions" = WALL-TM-BRIDGE
   L = 10
   PSI = 0.06
   ..
"{name} window" = WINDOW
   GLASS = "Double glazing"
   AREA = 8
   FRAME-FACTOR = 0.15
   ..
"{name} window surround" = WINDOW-TM-BRIDGE
   L = 12
   PSI = 0.04
   ..
"""

FLAT = """"{name}" = WALL
   TYPE-ENV = {kind}
   TYPE = {type}
   CONSTRUCTION = "{construction}"
   ORIENTATION = Horizontal
   AREA = 100
   PITCH = 0
   ..
"""


def generated_building(systems=10, zones_per_system=20):
    parts = [PREAMBLE, LIBRARY_OBJECTS]
    for s in range(1, systems + 1):
        parts.append(SYSTEM.format(name=f"System {s}"))
        for z in range(1, zones_per_system + 1):
            zone = f"Zone {s}.{z}"
            parts.append(ZONE.format(name=zone))
            for orientation in ("South", "East", "North", "West"):
                parts.append(WALL.format(name=f"{zone} {orientation}", orientation=orientation))
            parts.append(FLAT.format(name=f"{zone} roof", kind="Roof", type="Exterior", construction="Flat roof"))
            parts.append(FLAT.format(name=f"{zone} floor", kind="Floor or Ceiling", type="Underground",
                                     construction="Ground floor"))
    return "".join(parts)


def object_count(text):
    return sum(1 for line in text.splitlines() if line.strip() == "..")


def prepare(folder, name, text):
    os.makedirs(folder)
    input_path = os.path.join(folder, name)
    with open(input_path, "w", newline="\n") as f:
        f.write(text)
    ini = os.path.join(folder, "run.ini")
    with open(ini, "w", newline="\n") as f:
        f.write(f"{DATA}\n{input_path}\n{folder}/\n")
    return ini


def run_once(launcher, command):
    """Wall seconds and peak resident memory (MB) of one process, measured by the small launcher
    (bench/io_floor --measure), whose own memory is all that the child inherits at the fork."""
    result = subprocess.run([launcher, "--measure"] + command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            check=True)
    status, micros, kilobytes = (int(x) for x in result.stdout.split())
    if status != 0:
        raise RuntimeError(f"{command}: exit status {status}: {result.stderr.decode(errors='replace')}")
    return micros / 1e6, kilobytes / 1024.0


def outputs_of(folder, keep):
    """The files that a run left in its folder, with their sizes, for the floor program."""
    return [f"{os.path.join(folder, name)}={os.path.getsize(os.path.join(folder, name))}"
            for name in sorted(os.listdir(folder)) if name not in keep]


def files_read_twice(binary, ini, folder):
    """Files that one run opens more than once for reading, from strace; None without strace."""
    strace = shutil.which("strace")
    if strace is None:
        return None
    trace = os.path.join(folder, "strace.txt")
    subprocess.run([strace, "-f", "-e", "trace=openat", "-o", trace, binary, "/I", ini],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    counts = {}
    with open(trace) as f:
        for line in f:
            if "ENOENT" in line or "O_RDONLY" not in line or '"' not in line:
                continue
            path = line.split('"')[1]
            if path.startswith(("/lib", "/usr", "/etc", "/proc", "/sys")):
                continue
            counts[path] = counts.get(path, 0) + 1
    return {path: n for path, n in counts.items() if n > 1}


def main(argv):
    build = argv[1] if len(argv) > 1 else "build-bench"
    binary = os.path.abspath(os.path.join(build, "tolv"))
    floor = os.path.abspath(os.path.join(build, "bench", "io_floor"))
    for needed in (binary, floor):
        if not os.path.exists(needed):
            print(f"{needed} not found: run make bench first", file=sys.stderr)
            return 2
    with open(os.path.join(ROOT, "examples", "office.inp")) as f:
        example = f.read()
    # building, input name, text, goal: at most this many times the floor's median wall time
    buildings = [
        ("smallest input", "minimal.inp", PREAMBLE, 2),
        ("example office", "office.inp", example, 2),
        ("200 zones", "zones200.inp", generated_building(10, 20), 3),
        ("400 zones", "zones400.inp", generated_building(20, 20), 3),
    ]
    with tempfile.TemporaryDirectory() as scratch:
        print(f"{'building':<15} {'objects':>7} {'run ms':>8} {'floor ms':>9} {'ratio':>6} {'goal':>5} "
              f"{'run MB':>7} {'floor MB':>9}   (medians of {RUNS} runs, taken in turn)")
        last = None
        for label, name, text, goal in buildings:
            folder = os.path.join(scratch, name.replace(".inp", ""))
            ini = prepare(folder, name, text)
            run_once(floor, [binary, "/I", ini])  # warms the page cache and shows the outputs
            floor_command = [floor, ini] + outputs_of(folder, {name, "run.ini"})
            run_once(floor, floor_command)
            runs, floors = [], []
            for _ in range(RUNS):
                runs.append(run_once(floor, [binary, "/I", ini]))
                floors.append(run_once(floor, floor_command))
            run_ms = statistics.median(t for t, _ in runs) * 1000
            floor_ms = statistics.median(t for t, _ in floors) * 1000
            ratio = run_ms / floor_ms
            print(f"{label:<15} {object_count(text):>7} {run_ms:>8.1f} {floor_ms:>9.1f} {ratio:>6.2f} "
                  f"{'<=' + str(goal):>5} {max(m for _, m in runs):>7.1f} {max(m for _, m in floors):>9.1f}"
                  f"{'' if ratio <= goal else '   over the goal'}")
            last = (ini, folder)
        twice = files_read_twice(binary, *last)
        if twice is None:
            print("strace not found: files read twice not checked")
        elif twice:
            print("files opened more than once for reading:")
            for path, n in sorted(twice.items()):
                print(f"  {n} x {path}")
        else:
            print("no file is opened more than once for reading")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
