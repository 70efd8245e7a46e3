#!/usr/bin/env python3
"""Whole runs of the engine: command line, libraries, loading and calculating the actual
building, the dispatch and the end of the run, timed from outside the process.

The buildings: the smallest building that runs to the end (one generated zone with its system:
the fixed cost of a run, the four libraries and the definition file, with the least
calculation; a building with no zone stops before the calculation), the two shipped examples, and generated buildings of 50,
100, 200 and 400 zones. A generated zone holds every class a zone can hold: four external walls
each with a window, window and wall thermal bridges, a door with its thermal bridge, a roof with
a rooflight, a ground floor and an internal partition; it names a hot-water generator, and every
other zone an activity object; the zones that carry a transpired solar collector's wall are
supplied by it. Their systems take turns among radiators, variable air volume with heat
recovery, and a refrigerant heat pump, ten zones each.

Each building runs in a scratch folder through an ini file that points at the shipped library
folder; the best and the median wall time of several runs are printed with the number of
objects. Each generated building also runs with "/W", which loads and sets it up, writes its
model back and stops: the difference between the two is what calculating the zones adds on top
of loading. The figures per 100 zones are the slopes of the best times over the four sizes.
Timed from outside, a millisecond is within the noise of a busy machine, so the generated
buildings are also handed to bench/zone_driver_bench (built beside the engine), which loads each
once and times, in-process, the whole-building calculation and the set-up run again on the
loaded records; and to bench/scenario_steps_bench, which times the recommendations of a
certificate on each calculated building.
Then the goals: the one-zone building, the examples and the buildings of 100 and 400 zones run in
turn with the floor program bench/io_floor, both on one core (as the whole assessments below), which reads every file that the run reads (the
secrets file and the time zone too) into one reused buffer and writes as many output bytes as the
run did from one buffer, and nothing else (it is linked as the engine is, statically by default,
so the two differ in their work, not in how their processes start); printed are the median wall
times of both, their ratio against its goal (2.5 for the one-zone building and the examples, 4 at
100 zones, 5 at 400 zones) and the peak resident memory of each (measured by io_floor --measure,
so that no memory of this script's process is counted; the goal at 400 zones is 23 MB); the
building of 400 zones also runs alone, with no compliance check or certificate, to show the
memory and time of one building of that size beside the compliance run of three.
The largest building is also handed to bench/results_write_bench, which times writing its four
result files beside the floor of writing the same bytes with plain stdio and the text of their
figures alone: the writers' budget is twice those two together; to
bench/datareflection_write_bench, which does the same for its data reflection reports; and the
examples and the building of 100 zones to bench/pdf_reports_bench, which times writing their two
PDF reports.
Then the whole assessments as their users run them, on one core (the script pins itself and so
its children to one): every branch example and the generated buildings of 100, 400, 1,000 and
2,000 zones (an England compliance check with certificate: actual, notional and reference
buildings), each beside its floor, whose file work comes from a trace of the same run (strace):
every file written with its size, every file read where the run first reads it, the
comparison buildings' input files that the run writes and reads back included. Each is shown
whole and without the two PDF reports (their in-process time from bench/pdf_reports_bench, their
writes left out of the floor); the goals at 100 zones: every file but the PDFs within 3 times
the floor and 50 ms, the two PDFs within 40 ms more. Last the cost per zone over the sizes and a
quadratic fit whose square term shows any super-linear cost.
With strace on the machine, one run of the largest building also lists every file that the run
opens more than once for reading.

With --spaced, only runs spaced as an assessor's tool spaces them: the one-zone building and the
compliance runs of 100 and 400 zones, each with its floor, every run SPACED_GAP_S after the one
before (a machine whose host takes back the memory its guest frees has taken back much of the last
run's by then, and a run straight after another finds it still there), on one core: the median and
the quartiles of each.

usage: whole_run.py [BENCH_BUILD_DIR] [--assessments | --spaced]   (default build-bench; `make bench`
       builds it; --assessments: only the whole assessments beside their floor, on one core;
       --spaced: only the spaced runs)
"""
import json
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
# The generated buildings measured beside the floor, with the ratio each must stay within.
GOALS_BY_ZONES = {100: 4, 400: 5}
# The peak resident memory of the 400-zone run, in MB.
PEAK_GOAL_MB = 23

PREAMBLE = """"Generated building" = GENERAL
   WEATHER = LON
   B-TYPE = Offices and Workshop businesses
   MAX-STOREY = 4
   FOUNDATION-AREA = 500
   TRANSACTION-TYPE = Mandatory issue (Marketed sale)
   C-REL-PART-DISC = Not related to the owner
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
"Partition" = CONSTRUCTION
   TYPE = U_VALUE
   U-VALUE = 1.7
   CM = ( 45, 45 )
   ..
"Door construction" = CONSTRUCTION
   TYPE = U_VALUE
   U-VALUE = 1.8
   CM = ( 10, 10 )
   ..
"Double glazing" = GLASS
   LIG-SOL-TRANS = 0.72
   TOT-SOL-TRANS = 0.42
   U-VALUE = 1.4
   U-VALUE-CORR = Vertical
   ..
"Rooflight glazing" = GLASS
   LIG-SOL-TRANS = 0.6
   TOT-SOL-TRANS = 0.45
   U-VALUE = 1.8
   U-VALUE-CORR = Horizontal
   ..
"Meeting use" = ACTIVITY
   ACTIVITY = 3
   ACTIVITY-NAME = "Meeting rooms"
   ..
"Wall collector" = SOLAR-COLLECTOR
   TYPE-COLLECTOR = Transpired
   AIR-FLOW-RATE-DES = 0.5
   ..
"Gas water heater" = DHW-GENERATOR
   HEAT-GEN-TYPE = Stand-alone water heater
   FUEL-TYPE = Natural Gas
   DHW-GEN-SEFF = 0.9
   ..
"""

# The system types that the generated zones take turns on.
SYSTEMS = [
    """"{name}" = HVAC-SYSTEM
   TYPE = Central heating using water: radiators
   HEAT-SOURCE = LTHW boiler
   FUEL-TYPE = Natural Gas
   HEAT-SSEFF = 0.89
   HEAT-GEN-SEFF = 0.92
   BH-HEAT-SOURCE = ( "Heat pump (electric): air source" )
   BH-FUEL-TYPE = ( "Grid Supplied Electricity" )
   BH-HEAT-SSEFF = ( 2.6 )
   BH-HEAT-GEN-SEFF = ( 3.1 )
   BH-LOAD = ( 0.3 )
   ..
""",
    """"{name}" = HVAC-SYSTEM
   TYPE = Single-duct VAV
   HEAT-SOURCE = LTHW boiler
   FUEL-TYPE = Natural Gas
   HEAT-SSEFF = 0.86
   HEAT-GEN-SEFF = 0.93
   COOL-SSEER = 3.6
   HEAT-REC-SYSTEM = Plate heat exchanger
   HEAT-REC-SEFF = 0.75
   ..
""",
    """"{name}" = HVAC-SYSTEM
   TYPE = Variable refrigerant flow
   HEAT-SOURCE = Heat pump (electric): air source
   FUEL-TYPE = Grid Supplied Electricity
   HEAT-SSEFF = 3.2
   HEAT-GEN-SEFF = 3.6
   COOL-SSEER = 4.2
   ..
""",
]
ZONES_PER_SYSTEM = 10

ZONE = """"{name}" = ZONE
   AREA = 100
   HEIGHT = 3
   {activity}
   DHW-GENERATOR = "Gas water heater"
   VENT-ZONE-HVAC = {ventilation}
   F-CTRL-VENT-DEM = Dependent on number of occupants
   Q50-INF = 5
   LIGHT-CASE = CHOSEN
   LAMP-BALLAST-EFF = 110
   LIGHT-OUTPUT-RATIO = 0.85
{collector}   ..
"""

WALL = """"{name}" = WALL
   TYPE-ENV = Wall
   TYPE = Exterior
   CONSTRUCTION = "External wall"
   ORIENTATION = {orientation}
   AREA = 30
   LENGTH = 10
   PITCH = 90
{collector}   ..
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

DOOR = """"{name} door" = DOOR
   TYPE = Personnel Doors
   CONSTRUCTION = "Door construction"
   AREA = 2.2
   ..
"{name} door surround" = DOOR-TM-BRIDGE
   L = 6.4
   PSI = 0.05
   ..
"""

ROOF = """"{name} roof" = WALL
   TYPE-ENV = Roof
   TYPE = Exterior
   CONSTRUCTION = "Flat roof"
   ORIENTATION = Horizontal
   AREA = 100
   PITCH = 0
   ..
"{name} rooflight" = WINDOW
   GLASS = "Rooflight glazing"
   AREA = 4
   FRAME-FACTOR = 0.25
   ROOF-OPENING-TYPE = Rooflight
   ..
"{name} floor" = WALL
   TYPE-ENV = Floor or Ceiling
   TYPE = Underground
   CONSTRUCTION = "Ground floor"
   ORIENTATION = Horizontal
   AREA = 100
   LENGTH = 40
   PITCH = 0
   ..
"{name} partition" = WALL
   TYPE-ENV = Wall
   TYPE = Conditioned
   CONSTRUCTION = "Partition"
   ORIENTATION = North
   AREA = 30
   LENGTH = 10
   PITCH = 90
   ..
"""

# Every tenth zone carries the collector on its south wall and takes its air.
COLLECTOR_EVERY = 10


def generated_building(zones, assessed=True):
    """The generated building of `zones` zones; with assessed false its compliance object asks
    for no compliance check and no certificate, so that a run calculates the actual building
    alone."""
    preamble = PREAMBLE if assessed else PREAMBLE.replace("BR-TYPE = England", "BR-TYPE = None").replace(
        "EPC-TYPE = EPC England", "EPC-TYPE = None")
    parts = [preamble, LIBRARY_OBJECTS]
    for z in range(zones):
        if z % ZONES_PER_SYSTEM == 0:
            s = z // ZONES_PER_SYSTEM
            parts.append(SYSTEMS[s % len(SYSTEMS)].format(name=f"System {s + 1}"))
        name = f"Zone {z + 1}"
        collector = z % COLLECTOR_EVERY == 0
        parts.append(ZONE.format(
            name=name,
            activity='ACTIVITY-REF = "Meeting use"' if z % 2 else "ACTIVITY = 2",
            ventilation="HVAC" if (z // ZONES_PER_SYSTEM) % len(SYSTEMS) == 1 else "ZONE",
            collector='   SC-SYSTEM = YES\n   SC = ( "Wall collector" )\n   SC-SUPPLY = ( 0.1 )\n' if collector else ""))
        for orientation in ("South", "East", "North", "West"):
            wall_collector = ('   SC-SYSTEM = YES\n   SC = "Wall collector"\n   SC-AREA = 15\n'
                              if collector and orientation == "South" else "")
            parts.append(WALL.format(name=f"{name} {orientation}", orientation=orientation, collector=wall_collector))
            if orientation == "South":
                parts.append(DOOR.format(name=f"{name} {orientation}"))
        parts.append(ROOF.format(name=name))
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


def run_once(binary, ini, option="/I"):
    """Wall time of one run. "/W" loads and sets up, writes the model and stops with status 1."""
    if option == "/W":
        folder = os.path.dirname(ini)
        with open(ini) as f:
            input_path = f.read().splitlines()[1]
        for entry in ("csv", "VARNLib", "secrets"):
            link = os.path.join(folder, entry)
            if not os.path.exists(link):
                os.symlink(os.path.join(DATA, entry), link)
        args, cwd, expected = [binary, "/W", os.path.basename(input_path)], folder, 1
    else:
        args, cwd, expected = [binary, "/I", ini], None, 0
    start = time.perf_counter()
    result = subprocess.run(args, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if result.returncode != expected:
        raise RuntimeError(f"{ini}: exit status {result.returncode}: {result.stderr.decode(errors='replace')}")
    return elapsed


def timed(binary, ini, option="/I"):
    run_once(binary, ini, option)  # warm the page cache
    times = [run_once(binary, ini, option) for _ in range(RUNS)]
    return min(times), statistics.median(times)


def slope(points):
    """Least-squares slope of (x, y) points."""
    n = len(points)
    mx = sum(x for x, _ in points) / n
    my = sum(y for _, y in points) / n
    return sum((x - mx) * (y - my) for x, y in points) / sum((x - mx) ** 2 for x, _ in points)


def measure(launcher, command):
    """Wall seconds and peak resident memory (MB) of one process, measured by the small launcher
    (bench/io_floor --measure), whose own memory is all that the child inherits at the fork."""
    result = subprocess.run([launcher, "--measure"] + command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            check=True)
    status, micros, kilobytes = (int(x) for x in result.stdout.split())
    if status != 0:
        raise RuntimeError(f"{command}: exit status {status}: {result.stderr.decode(errors='replace')}")
    return micros / 1e6, kilobytes / 1024.0


def floor_operations(binary, ini, folder, name, without=()):
    """The file work of one run of the engine, in the order that the run opened its files, as the
    arguments of bench/io_floor: "PATH=BYTES" for each file written (once, with its size after
    the run) and "@PATH" for each file read beside the ones that io_floor reads itself (the ini
    file, the libraries, the definition and secrets files and the input), each once where the run
    first reads it: the comparison buildings' input files that the run writes and reads back, and
    any earlier stage's data. From strace when it is installed; without it, the files left in the
    folder, each input file that the run wrote read back after its writes. Files whose names end
    in one of `without` are left out."""
    fixed = {os.path.abspath(ini), os.path.abspath(os.path.join(folder, name))}
    measure(os.path.join(os.path.dirname(binary), "bench", "io_floor"), [binary, "/I", ini])  # leaves the outputs
    strace = shutil.which("strace")
    order = []
    if strace is not None:
        trace = os.path.join(os.path.dirname(folder), os.path.basename(folder) + ".strace")
        subprocess.run([strace, "-f", "-e", "trace=openat", "-o", trace, binary, "/I", ini],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(trace) as f:
            for line in f:
                if '"' not in line or "ENOENT" in line or "= -1" in line:
                    continue
                path = os.path.abspath(line.split('"')[1])
                if path.startswith(("/lib", "/usr", "/etc", "/proc", "/sys", "/dev", DATA)) or path in fixed:
                    continue
                order.append(("r" if "O_RDONLY" in line else "w", path))
        os.remove(trace)
    else:
        written = [os.path.join(folder, f) for f in sorted(os.listdir(folder))
                   if os.path.isfile(os.path.join(folder, f)) and f not in (name, "run.ini")]
        order = [("w", path) for path in written] + [("r", path) for path in written if path.endswith(".inp")]
    operations, seen = [], set()
    for kind, path in order:
        if (kind, path) in seen or path.endswith(tuple(without)):
            continue
        seen.add((kind, path))
        operations.append(f"@{path}" if kind == "r" else f"{path}={os.path.getsize(path)}")
    return operations


def in_turn(floor, binary, ini, floor_commands, runs=RUNS):
    """Median wall ms of the run and of each of its floors (the commands of floor_commands), every
    one taken in turn with the others, so that a drift of the machine moves them all alike; and the
    peak MB of the run and of each floor."""
    runs_taken, floors = [], [[] for _ in floor_commands]
    for _ in range(runs):
        runs_taken.append(measure(floor, [binary, "/I", ini]))
        for taken, command in zip(floors, floor_commands):
            taken.append(measure(floor, command))
    return (statistics.median(t for t, _ in runs_taken) * 1000,
            [statistics.median(t for t, _ in taken) * 1000 for taken in floors],
            max(m for _, m in runs_taken), [max(m for _, m in taken) for taken in floors])


class one_core:
    """Pins this process, and so the children it starts, to one core while it is entered: the engine
    and its floor are single programs, and on a machine of many cores a child left free starts on
    whichever core is idle, cold, which moves a run's time by more than the changes measured."""

    def __enter__(self):
        self.saved = os.sched_getaffinity(0)
        os.sched_setaffinity(0, {sorted(self.saved)[-1]})
        return sorted(self.saved)[-1]

    def __exit__(self, *_):
        os.sched_setaffinity(0, self.saved)


def beside_floor(build, buildings):
    """Each building's run and the floor program's, in turn: medians, ratio against the goal and
    peak memory. buildings: (label, ini, input name, goal)."""
    binary = os.path.abspath(os.path.join(build, "tolv"))
    floor = os.path.abspath(os.path.join(build, "bench", "io_floor"))
    if not os.path.exists(floor):
        print(f"{floor} not found: the floor is not measured")
        return
    with one_core() as cpu:
        print(f"{'beside the floor':<16} {'run ms':>8} {'floor ms':>9} {'ratio':>6} {'goal':>5} {'run MB':>7} "
              f"{'floor MB':>9}   (medians of {RUNS} runs, taken in turn on cpu {cpu})")
        for label, ini, name, goal in buildings:
            beside_floor_one(binary, floor, label, ini, name, goal)


def beside_floor_one(binary, floor, label, ini, name, goal):
    """One building of beside_floor."""
    folder = os.path.dirname(ini)
    floor_command = [floor, ini] + floor_operations(binary, ini, folder, name)
    measure(floor, floor_command)
    run_ms, (floor_ms,), peak, (floor_peak,) = in_turn(floor, binary, ini, [floor_command])
    ratio = run_ms / floor_ms
    over = [] if ratio <= goal else ["over the goal"]
    if label == "400 zones" and peak > PEAK_GOAL_MB:
        over.append(f"peak over {PEAK_GOAL_MB} MB")
    print(f"{label:<16} {run_ms:>8.1f} {floor_ms:>9.1f} {ratio:>6.2f} {'<=' + str(goal):>5} "
          f"{peak:>7.1f} {floor_peak:>9.1f}"
          f"{'   ' + ', '.join(over) if over else ''}")


def pdf_times(build, paths):
    """In-process ms of the two PDF reports of each building, by the input file's stem."""
    binary = os.path.join(build, "bench", "pdf_reports_bench")
    if not os.path.exists(binary):
        return {}
    result = subprocess.run([binary, "--benchmark_format=json", "--benchmark_min_time=0.3"] +
                            [f"--building={path}" for path in paths],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    times = {}
    for run in json.loads(result.stdout)["benchmarks"]:
        name = run["name"].split("/")[1]
        times[name] = times.get(name, 0.0) + run["real_time"]
    return times


def quadratic_fit(points):
    """Least-squares a + b x + c x^2 through the (x, y) points: (a, b, c)."""
    sums = [sum(x ** k for x, _ in points) for k in range(5)]
    rhs = [sum(y * x ** k for x, y in points) for k in range(3)]
    m = [[sums[i + j] for j in range(3)] + [rhs[i]] for i in range(3)]
    for i in range(3):
        pivot = max(range(i, 3), key=lambda r: abs(m[r][i]))
        m[i], m[pivot] = m[pivot], m[i]
        for r in range(3):
            if r != i:
                f = m[r][i] / m[i][i]
                m[r] = [a - f * b for a, b in zip(m[r], m[i])]
    return tuple(m[i][3] / m[i][i] for i in range(3))


# The assessment goals: the England compliance and certificate run of the 100-zone building,
# every file but the two PDFs within this ratio of its floor and this many ms on one core, the
# two PDFs within PDF_GOAL_MS more.
ASSESSMENT_RATIO = 3
ASSESSMENT_MS = 50
PDF_GOAL_MS = 40
ASSESSMENT_SIZES = (100, 400, 1000, 2000)


# What a sibling tool hands the next stage of a staged run: the file the earlier stage wrote for
# it, handed back under the next stage's name behind the tool's marker line.
HANDOFFS = (("_gdr.inp", "_gdr.csv", "$ REPORT- Building Data: \r\n"),
            ("_s63.inp", "_s63.csv", "$ REPORT- Building Data:\r\n"))


def hand_on(binary, earlier, folder, name):
    """Runs the earlier stage (folder, input name) once and places what its sibling tool hands on
    beside the later stage's input `name` in `folder`, as an assessor's tool does between stages."""
    earlier_folder, earlier_name = earlier
    subprocess.run([binary, "/I", os.path.join(earlier_folder, "run.ini")], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    for written, handed_on, marker in HANDOFFS:
        source = os.path.join(earlier_folder, earlier_name[:-4] + written)
        kept = os.path.join(earlier_folder, earlier_name[:-4] + handed_on)
        if os.path.exists(source):
            with open(source, "rb") as f:
                data = marker.encode() + f.read()
        elif os.path.exists(kept):  # the earlier stage wrote none: what it was handed goes on
            with open(kept, "rb") as f:
                data = f.read()
        else:
            continue
        with open(os.path.join(folder, name[:-4] + handed_on), "wb") as f:
            f.write(data)


def assessment_runs(build, scratch):
    """Whole assessments as their users run them, on one core: every branch example, and the
    generated buildings (an England compliance check with certificate: actual, notional and
    reference buildings, result files, reports, the compliance tool's input file and digest) of
    ASSESSMENT_SIZES zones, each beside its floor, once with every file and once without the two
    PDF reports (the run's share of them timed in-process by bench/pdf_reports_bench, the floor's
    by leaving their writes out); then the cost per zone and any super-linear term."""
    binary = os.path.abspath(os.path.join(build, "tolv"))
    floor = os.path.abspath(os.path.join(build, "bench", "io_floor"))
    if not os.path.exists(floor):
        print(f"{floor} not found: the assessments are not measured")
        return
    with one_core() as cpu:
        cases = []
        earlier = None  # (folder, input name) of the stage before, of a staged example
        for example in sorted(f for f in os.listdir(os.path.join(ROOT, "examples")) if f.endswith(".inp")):
            with open(os.path.join(ROOT, "examples", example)) as f:
                text = f.read()
            folder = os.path.join(scratch, "assess-" + example[:-4])
            ini = prepare(folder, example, text)
            stem, _, stage = example[:-4].rpartition("_stage")
            if stem and stage != "1" and earlier is not None:
                hand_on(binary, earlier, folder, example)
            earlier = (folder, example) if stem else None
            cases.append((example[:-4], ini, example, RUNS))
        for zones in ASSESSMENT_SIZES:
            name = f"zones{zones}.inp"
            folder = os.path.join(scratch, f"assess-zones{zones}")
            cases.append((f"{zones} zones", prepare(folder, name, generated_building(zones)), name,
                          RUNS if zones <= 400 else 5))
        pdfs = pdf_times(build, [os.path.join(os.path.dirname(ini), name) for _, ini, name, _ in cases])
        print(f"assessments on one core (cpu {cpu}), medians taken in turn with the floor:")
        print(f"{'building':<20} {'run ms':>8} {'floor ms':>9} {'ratio':>6} {'PDFs ms':>8} {'run-PDF':>8} "
              f"{'floor-PDF':>10} {'ratio':>6} {'run MB':>7}")
        points = []
        for label, ini, name, runs in cases:
            folder = os.path.dirname(ini)
            operations = floor_operations(binary, ini, folder, name)
            without_pdfs = [op for op in operations if not op.split("=")[0].endswith(".pdf")]
            full, bare = [floor, ini] + operations, [floor, ini] + without_pdfs
            measure(floor, full)
            # The floor without the PDFs is taken as often as the whole one: it is the goal's
            # measure, and a median of a few runs on this kind of machine moves by a third.
            run_ms, (floor_ms, bare_ms), peak, _ = in_turn(floor, binary, ini, [full, bare], runs)
            pdf_ms = pdfs.get(name[:-4], float("nan"))
            rest_ms = run_ms - pdf_ms
            notes = []
            if label == f"{ASSESSMENT_SIZES[0]} zones":
                if rest_ms > ASSESSMENT_RATIO * bare_ms:
                    notes.append(f"over {ASSESSMENT_RATIO}x the floor")
                if rest_ms > ASSESSMENT_MS:
                    notes.append(f"over {ASSESSMENT_MS} ms")
                if pdf_ms > PDF_GOAL_MS:
                    notes.append(f"PDFs over {PDF_GOAL_MS} ms")
                notes = notes or ["within the goals"]
            if label.endswith(" zones"):
                points.append((int(label.split()[0]), run_ms))
            print(f"{label:<20} {run_ms:>8.1f} {floor_ms:>9.1f} {run_ms / floor_ms:>6.2f} {pdf_ms:>8.1f} "
                  f"{rest_ms:>8.1f} {bare_ms:>10.1f} {rest_ms / bare_ms:>6.2f} {peak:>7.1f}"
                  f"{'   ' + ', '.join(notes) if notes else ''}")
        if len(points) >= 3:
            a, b, c = quadratic_fit(points)
            largest = points[-1][0]
            print(f"per zone: {slope(points):.3f} ms (least-squares slope over {', '.join(str(z) for z, _ in points)} "
                  f"zones); quadratic fit {a:.1f} + {b:.4f} n + {c:.3g} n^2 ms, the square term "
                  f"{c * largest * largest:.1f} ms at {largest} zones")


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


def in_process(build, inputs, program="zone_driver_bench", kinds=("Calc", "SetUpAgain")):
    """Times of an in-process benchmark program on the generated buildings, per 100 zones: the
    driver's calculation and set-up, or (scenario_steps_bench) the steps that work on a building
    besides its calculation."""
    binary = os.path.join(build, "bench", program)
    if not os.path.exists(binary):
        print(f"{binary} not found: in-process figures not measured")
        return
    result = subprocess.run([binary, "--benchmark_format=json", "--benchmark_min_time=0.3"] +
                            [f"--building={path}" for path in inputs],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    runs = json.loads(result.stdout)["benchmarks"]
    print(f"{'in-process':<22} {'zones':>6} {'cpu ms':>9} {'ms per 100 zones':>17}")
    for kind in kinds:
        points = []
        for run in runs:
            if not run["name"].startswith(kind + "/"):
                continue
            zones, ms = run["zones"], run["cpu_time"]  # reported in milliseconds
            points.append((zones, ms))
            print(f"{run['name']:<22} {zones:>6.0f} {ms:>9.3f} {ms * 100 / zones:>17.3f}")
        if len(points) > 1:
            print(f"{kind}: {slope(points) * 100:.3f} ms per 100 zones (slope over the sizes)")


def results_writing(build, path):
    """Writing the result files of a generated building against writing the same bytes."""
    binary = os.path.join(build, "bench", "results_write_bench")
    if not os.path.exists(binary):
        print(f"{binary} not found: result-file writing not measured")
        return
    result = subprocess.run([binary, "--benchmark_format=json", "--benchmark_min_time=0.3", f"--building={path}"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    runs = {run["name"].split("/")[0]: run for run in json.loads(result.stdout)["benchmarks"]}
    results, floor, text = runs["Results"], runs["Floor"], runs["NumberText"]
    least = floor['real_time'] + text['real_time']
    print(f"result files of {results['zones']:.0f} zones ({results['bytes'] / 1e6:.2f} MB): "
          f"writers {results['real_time']:.2f} ms, same bytes with stdio {floor['real_time']:.2f} ms, "
          f"their figures' text {text['real_time']:.2f} ms, "
          f"ratio to the two {results['real_time'] / least:.2f} (budget 2)")


def datareflection_writing(build, path):
    """Writing the data reflection reports of a generated building against writing the same bytes."""
    binary = os.path.join(build, "bench", "datareflection_write_bench")
    if not os.path.exists(binary):
        print(f"{binary} not found: data reflection writing not measured")
        return
    result = subprocess.run([binary, "--benchmark_format=json", "--benchmark_min_time=0.3", f"--building={path}"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    runs = {run["name"].split("/")[0]: run for run in json.loads(result.stdout)["benchmarks"]}
    for report in ("Csv", "Html"):
        writer, floor = runs[report], runs[report + "Floor"]
        print(f"{report} data reflection of {writer['zones']:.0f} zones ({writer['bytes'] / 1e6:.2f} MB): "
              f"writer {writer['real_time']:.2f} ms, same bytes with stdio {floor['real_time']:.2f} ms, "
              f"ratio {writer['real_time'] / floor['real_time']:.2f} (budget 2)")


def pdf_reports(build, paths):
    """Writing the two PDF reports of the examples and of a generated building, in-process."""
    binary = os.path.join(build, "bench", "pdf_reports_bench")
    if not os.path.exists(binary):
        print(f"{binary} not found: PDF reports not measured")
        return
    result = subprocess.run([binary, "--benchmark_format=json", "--benchmark_min_time=0.3"] +
                            [f"--building={path}" for path in paths],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    for run in json.loads(result.stdout)["benchmarks"]:
        report, name = run["name"].split("/")
        budget = {("PdfResults", "office"): 5, ("PdfDataReflection", "zones100"): 30}.get((report, name))
        print(f"{report:<18} {name:<10} {run['real_time']:>7.2f} ms  {run['bytes'] / 1e3:>7.1f} kB"
              + (f"  (budget {budget} ms)" if budget is not None else ""))


SPACED_GAP_S = 1.2
SPACED_RUNS = 15


def spaced_runs(build, scratch):
    """The one-zone building and the compliance runs of 100 and 400 zones, engine and floor in
    turn, each run SPACED_GAP_S after the one before, on one core: the median and quartiles of
    each."""
    binary = os.path.abspath(os.path.join(build, "tolv"))
    floor = os.path.abspath(os.path.join(build, "bench", "io_floor"))
    cases = [(1, "one zone"), (100, "100 zones"), (400, "400 zones")]

    def spread(times):
        q = statistics.quantiles(times, n=4)
        return f"{statistics.median(times):.1f} [{q[0]:.1f}, {q[2]:.1f}]"

    with one_core() as cpu:
        print(f"runs {SPACED_GAP_S} s apart on one core (cpu {cpu}): median [quartiles] ms")
        print(f"{'building':<12} {'run':>24} {'floor':>24} {'ratio':>6}")
        for zones, label in cases:
            name = f"zones{zones}.inp"
            folder = os.path.join(scratch, f"spaced-zones{zones}")
            ini = prepare(folder, name, generated_building(zones))
            full = [floor, ini] + floor_operations(binary, ini, folder, name)
            runs, floors = [], []
            for _ in range(SPACED_RUNS):
                time.sleep(SPACED_GAP_S)
                runs.append(measure(floor, [binary, "/I", ini])[0] * 1000)
                time.sleep(SPACED_GAP_S)
                floors.append(measure(floor, full)[0] * 1000)
            print(f"{label:<12} {spread(runs):>24} {spread(floors):>24} "
                  f"{statistics.median(runs) / statistics.median(floors):>6.2f}")


def main(argv):
    build = argv[1] if len(argv) > 1 else "build-bench"
    binary = os.path.abspath(os.path.join(build, "tolv"))
    if not os.path.exists(binary):
        print(f"{binary} not found: run make bench first", file=sys.stderr)
        return 2
    if "--assessments" in argv:
        with tempfile.TemporaryDirectory() as scratch:
            assessment_runs(build, scratch)
        return 0
    if "--spaced" in argv:
        with tempfile.TemporaryDirectory() as scratch:
            spaced_runs(build, scratch)
        return 0
    fixed = [("one zone", "zones1.inp", generated_building(1))]
    for example in ("office.inp", "mixed.inp"):
        with open(os.path.join(ROOT, "examples", example)) as f:
            fixed.append((f"example {example[:-4]}", example, f.read()))
    sizes = (50, 100, 200, 400)
    with tempfile.TemporaryDirectory() as scratch:
        print(f"{'building':<16} {'objects':>8} {'best ms':>9} {'median ms':>10} {'set-up ms':>10}")
        last = None
        goals = []
        for label, name, text in fixed:
            folder = os.path.join(scratch, name.replace(".inp", ""))
            ini = prepare(folder, name, text)
            goals.append((label, ini, name, 2.5))
            best, median = timed(binary, ini)
            print(f"{label:<16} {object_count(text):>8} {best * 1000:>9.1f} {median * 1000:>10.1f}")
        whole, setup = [], []
        for zones in sizes:
            name = f"zones{zones}.inp"
            text = generated_building(zones)
            folder = os.path.join(scratch, name.replace(".inp", ""))
            ini = prepare(folder, name, text)
            if zones in GOALS_BY_ZONES:
                goals.append((f"{zones} zones", ini, name, GOALS_BY_ZONES[zones]))
            best, median = timed(binary, ini)
            setup_best, _ = timed(binary, ini, "/W")
            whole.append((zones, best * 1000))
            setup.append((zones, setup_best * 1000))
            print(f"{f'{zones} zones':<16} {object_count(text):>8} {best * 1000:>9.1f} {median * 1000:>10.1f} "
                  f"{setup_best * 1000:>10.1f}")
            last = (ini, folder)
        # The largest building once more with no assessment: the actual building alone, loaded,
        # calculated and reported, where the compliance run above also derives and calculates its
        # notional and reference buildings. Its peak memory is one building's.
        alone = f"zones{sizes[-1]}_alone.inp"
        ini = prepare(os.path.join(scratch, alone[:-4]), alone, generated_building(sizes[-1], assessed=False))
        goals.append((f"{sizes[-1]} alone", ini, alone, GOALS_BY_ZONES[sizes[-1]]))
        run_slope, setup_slope = slope(whole) * 100, slope(setup) * 100
        print(f"per 100 zones: whole run {run_slope:.2f} ms, loading and set-up (/W) {setup_slope:.2f} ms, "
              f"calculating the zones on top of loading {run_slope - setup_slope:.2f} ms")
        generated = [os.path.join(scratch, f"zones{zones}", f"zones{zones}.inp") for zones in sizes]
        in_process(build, generated)
        in_process(build, generated, "scenario_steps_bench", ("Recommendations", "Degradation", "PrescriptiveMeasures"))
        beside_floor(build, goals)
        results_writing(build, os.path.join(scratch, f"zones{sizes[-1]}", f"zones{sizes[-1]}.inp"))
        datareflection_writing(build, os.path.join(scratch, f"zones{sizes[-1]}", f"zones{sizes[-1]}.inp"))
        pdf_reports(build, [os.path.join(ROOT, "examples", "office.inp"), os.path.join(ROOT, "examples", "mixed.inp"),
                            os.path.join(scratch, "zones100", "zones100.inp")])
        assessment_runs(build, scratch)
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
