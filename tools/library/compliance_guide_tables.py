#!/usr/bin/env python3
"""Writes the services compliance-guide tables into data/VARNLib/VARNlibraryTabHVG.lib.

A guide table holds one minimum value at cell (1, 1) and is named by a prefix and the code numbers of
the object's code keywords (tCOMPGUIDE_HEAT_<TYPE>_<HEAT-SOURCE>_<FUEL-TYPE> and so on); Jersey runs read
the same names with the prefix tJER_COMPGUIDE_. Every name that a building can form must exist, so the
families are generated as the full product of the code lists in data/csv/tolv.csv, for the system
types that the flags tSYS_HEAT, tSYS_COOL and tSYS_VENT of data/VARNLib/VARNlibraryTab.lib mark.

The values are minimum efficiencies and maximum fan powers in the spirit of the public UK non-domestic
building services compliance guidance (2021 edition for the UK names, the 2010 edition for Jersey);
they are our estimates, not transcriptions. Run it after any change of those code lists or flags:

    tools/library/compliance_guide_tables.py [repository root]

It replaces its own section of the file and leaves every other line alone.
"""
import os
import sys

SECTION = "$ ---- tables indexed by code lists of the definition file ----"


def code_lists(csv_path):
    """{(class word, keyword): [code texts]} of every code keyword of the definition file."""
    lists, cls, key = {}, None, None
    with open(csv_path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\r\n").split(",")[:-1]
            if len(fields) < 2 or fields[0] == "$":
                continue
            kind = fields[1].strip()
            if kind == "1":
                cls = fields[3]
            elif kind == "2":
                key = (cls, fields[3])
                if fields[4].strip() == "4":
                    lists[key] = []
            elif kind == "3" and key in lists:
                lists[key].append(fields[3])
    return lists


def numeric_table(lib_path, name):
    with open(lib_path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) > 5 and parts[0] == "1" and parts[2] == name:
                rows, cols = int(parts[3]), int(parts[4])
                return [float(x) for x in parts[5:5 + rows * cols]]
    raise SystemExit("table %s not found in %s" % (name, lib_path))


# Minimum heat-generator seasonal efficiency by heat source (HeatSourceId numbering); boilers also by fuel.
UK_HEAT = {1: 0.91, 2: 0.91, 3: 0.91, 4: 0.91, 5: 0.91, 6: 0.91, 7: 1.0, 8: 0.86, 9: 0.86, 10: 0.86,
           11: 1.0, 12: 1.2, 13: 1.2, 14: 0.8, 15: 1.0, 16: 1.0, 17: 1.0, 18: 2.5, 19: 2.8}
JER_HEAT = {1: 0.84, 2: 0.84, 3: 0.84, 4: 0.84, 5: 0.84, 6: 0.8, 7: 1.0, 8: 0.86, 9: 0.86, 10: 0.86,
            11: 1.0, 12: 1.0, 13: 1.0, 14: 0.7, 15: 1.0, 16: 1.0, 17: 1.0, 18: 2.2, 19: 2.2}
SOLID_FUELS = {5, 6, 7, 8, 9}          # coal, anthracite, smokeless fuel, dual fuel, biomass
ELECTRIC_OR_HEAT = {10, 11, 12, 13}    # grid electricity, waste heat, district heating


def heat_value(table, source, fuel):
    if source <= 5:  # boilers
        if fuel in SOLID_FUELS:
            return 0.75 if table is UK_HEAT else 0.65
        if fuel in ELECTRIC_OR_HEAT:
            return 1.0
    return table[source]


# Minimum cooling SEER by chiller type (row) and capacity band (column).
UK_COOL = [[2.5, 2.6, 2.7], [3.9, 4.2, 4.5], [0.7, 0.7, 0.7], [1.0, 1.0, 1.0], [2.5, 2.5, 2.5],
           [3.5, 3.5, 3.5], [3.5, 3.5, 3.5]]
JER_COOL = [[2.25, 2.25, 2.25], [3.3, 3.3, 3.3], [0.5, 0.5, 0.5], [0.8, 0.8, 0.8], [2.0, 2.0, 2.0],
            [2.5, 2.5, 2.5], [2.5, 2.5, 2.5]]
# Minimum heat-recovery efficiency by HEAT-REC-SYSTEM code 2-7.
UK_HREC = {2: 0.73, 3: 0.5, 4: 0.5, 5: 0.5, 6: 0.7, 7: 0.6}
JER_HREC = {2: 0.5, 3: 0.45, 4: 0.45, 5: 0.45, 6: 0.65, 7: 0.6}


def central_sfp(type_code, cool, uk):
    if not cool:
        return 1.5 if uk else 2.0            # heating-only central supply and extract
    if type_code in (12, 13, 15):
        return 1.6 if uk else 2.6            # variable air volume
    return 1.8 if uk else 3.0                # other central systems with cooling


def dhw_value(gen_type, fuel, uk):
    if gen_type == 7:                        # heat pump
        return (2.0 if uk else 1.8) if fuel in (10, 11) else 1.2
    if fuel in (10, 11, 12, 13):
        return 1.0
    if fuel in SOLID_FUELS:
        return 0.75 if uk else 0.65
    if fuel == 4:
        return 0.85 if uk else 0.75
    return 0.9 if uk else 0.73


def generate(root):
    csv = os.path.join(root, "data", "csv", "tolv.csv")
    tab = os.path.join(root, "data", "VARNLib", "VARNlibraryTab.lib")
    lists = code_lists(csv)
    n_type = len(lists[("HVAC-SYSTEM", "TYPE")])
    n_source = len(lists[("HVAC-SYSTEM", "HEAT-SOURCE")])
    n_fuel = len(lists[("HVAC-SYSTEM", "FUEL-TYPE")])
    n_chiller = len(lists[("HVAC-SYSTEM", "CHILLER-TYPE")])
    n_kw = len(lists[("HVAC-SYSTEM", "CHILLER-KW")])
    n_hrec = len(lists[("HVAC-SYSTEM", "HEAT-REC-SYSTEM")])
    n_zone_hrec = len(lists[("ZONE", "HEAT-REC-SYSTEM")])
    n_qun = len(lists[("ZONE", "VENT-MECH-EXH-QUN")])
    n_gen = len(lists[("DHW-GENERATOR", "HEAT-GEN-TYPE")])
    n_dhw_fuel = len(lists[("DHW-GENERATOR", "FUEL-TYPE")])
    heats, cools, vents = (numeric_table(tab, t) for t in ("tSYS_HEAT", "tSYS_COOL", "tSYS_VENT"))
    if min(len(heats), len(cools), len(vents)) < n_type:
        raise SystemExit("the system-type tables are narrower than the TYPE code list")
    if n_source != 19 or n_fuel != 13 or n_chiller != len(UK_COOL) or n_kw != 3 or n_hrec != 7:
        raise SystemExit("a code list changed: update the value rules of this script first")

    records = []
    for uk in (True, False):
        p = "tCOMPGUIDE_" if uk else "tJER_COMPGUIDE_"
        for t in range(1, n_type + 1):
            if heats[t - 1] == 1:
                for s in range(1, n_source + 1):
                    for f in range(1, n_fuel + 1):
                        records.append(("%sHEAT_%d_%d_%d" % (p, t, s, f), heat_value(UK_HEAT if uk else JER_HEAT, s, f)))
        for t in range(1, n_type + 1):
            if cools[t - 1] == 1:
                for c in range(1, n_chiller + 1):
                    for k in range(1, n_kw + 1):
                        records.append(("%sCOOL_%d_%d_%d" % (p, t, c, k), (UK_COOL if uk else JER_COOL)[c - 1][k - 1]))
        for t in range(1, n_type + 1):
            if vents[t - 1] == 1:
                records.append(("%sHVAC_SFP_%d" % (p, t), central_sfp(t, cools[t - 1] == 1, uk)))
                for h in range(2, n_hrec + 1):
                    records.append(("%sHVAC_HREC_%d_%d" % (p, t, h), (UK_HREC if uk else JER_HREC)[h]))
        for g in range(2, n_gen + 1):
            for f in range(1, n_dhw_fuel + 1):
                records.append(("%sDHW_%d_%d" % (p, g, f), dhw_value(g, f, uk)))
        records.append((p + "CHP", 105 if uk else 100))
        for t in (14, 15):
            records.append(("%sZONE_SFP_%d" % (p, t), 0.3 if uk else 0.5))
        for h in range(1, n_zone_hrec + 1):
            records.append(("%sZONE_SFP_1_2_%d" % (p, h), (1.1 if h == 1 else 1.4) if uk else (1.2 if h == 1 else 1.5)))
        for q in range(1, n_qun + 1):
            records.append(("%sZONE_SFP_1_%d" % (p, q), (0.3 if q == 1 else 0.5) if uk else (0.4 if q == 1 else 0.6)))
        for h in range(2, n_zone_hrec + 1):
            records.append(("%sZONE_HREC_%d" % (p, h), (UK_HREC if uk else JER_HREC)[h]))
        records.append((p + "LIG_1", 95 if uk else 60))
        records.append((p + "LIG_0", 95 if uk else 65))
        records.append((p + "DSP_LIG", 80 if uk else 22))
    records.append(("tCOMPGUIDE_DHN", 1.0))

    section = [SECTION,
               "$ Services compliance guide values, one 1 x 1 table per code combination, generated by",
               "$ tools/library/compliance_guide_tables.py from the code lists of csv/tolv.csv (do not edit by hand).",
               "$ Minimum efficiencies and maximum specific fan powers in the spirit of the public UK non-domestic building",
               "$ services compliance guidance (2021 edition; Jersey names the 2010 edition) (our estimate)."]
    section += ["1 %d %s 1 1 %s" % (i, name, "%g" % value) for i, (name, value) in enumerate(records)]
    return section


def replace_section(path, section):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if SECTION in lines:
        start = lines.index(SECTION)
        end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("$ ----")), len(lines))
        lines[start:end] = section
    else:
        lines += section
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    section = generate(root)
    replace_section(os.path.join(root, "data", "VARNLib", "VARNlibraryTabHVG.lib"), section)
    print("%d guide tables written" % (len(section) - 5))


if __name__ == "__main__":
    main()
