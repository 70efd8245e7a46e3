#!/usr/bin/env python3
"""Writes the services compliance-guide tables into data/VARNLib/VARNlibraryTabHVG.lib.

A guide table holds one minimum value at cell (1, 1) and is named by a prefix and the code numbers of
the object's code keywords (tCOMPGUIDE_HEAT_<TYPE>_<HEAT-SOURCE>_<FUEL-TYPE> and so on); Jersey runs read
the same names with the prefix tJER_COMPGUIDE_. Every name that a building can form must exist, so the
families are generated as the full product of the code lists in data/csv/tolv.csv, for the system
types that the flags tSYS_HEAT, tSYS_COOL and tSYS_VENT of data/VARNLib/VARNlibraryTab.lib mark.

The section runs from its heading line to the next "$ ----" heading (or the end of the file); it is
replaced where it stands, or appended when the file has none, and every other line of the file is
kept byte for byte, its integrity trailer too (which then no longer matches: stamp the library files
again afterwards). Records are numbered per kind continuing from the records of that kind before the
section. Lines end in CR LF like the rest of the file.

Where the values come from is stated in the section's comment lines (SOURCES below), family by
family; none was transcribed from the published documents, which could not be consulted when this
table was made, so each family says whether it is a recalled figure of a named edition and table or
our estimate.

    compliance_guide_tables.py [--check] [ROOT]

ROOT is the repository (default: two folders above this script). Run it after any change of those
code lists or flags. --check regenerates in memory, compares byte for byte and exits 1 on a
difference without touching the file.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import library_section  # noqa: E402
from library_section import SourceError  # noqa: E402

SECTION = "$ ---- tables indexed by code lists of the definition file ----"


def numeric_table(lib_path, name):
    with open(lib_path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) > 5 and parts[0] == "1" and parts[2] == name:
                rows, cols = int(parts[3]), int(parts[4])
                return [float(x) for x in parts[5:5 + rows * cols]]
    raise SourceError("table %s not found in %s" % (name, lib_path))


# ---- values --------------------------------------------------------------------------------------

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


def seer_of(seasonal_efficiency_percent):
    """SEER of an electrically driven product from its seasonal space cooling energy efficiency
    (the Ecodesign eta_s,c = SEER / CC x 100 - 3 %, conversion coefficient CC = 2.5)."""
    return round((seasonal_efficiency_percent + 3) * 2.5 / 100, 3)


# Minimum cooling SEER by CHILLER-TYPE (row) and CHILLER-KW band (column: below 12 kW, 12 to
# 750 kW, above 750 kW). A band that straddles a capacity step of the regulation takes the figure
# of the smaller units, which is the less demanding one.
AIR_TO_AIR_ABOVE_12KW = seer_of(189)   # comfort air conditioners above 12 kW, 2021 tier
SPLIT_6_TO_12KW = 4.3                  # air conditioners of 6 to 12 kW, SEER minimum from 2014
DUCTED_PACKAGED_EER = 2.6              # single- and double-duct units up to 12 kW, EER minimum
UK_COOL = [
    [seer_of(161), seer_of(161), seer_of(179)],              # air-cooled chiller: below / from 400 kW
    [seer_of(200), seer_of(200), seer_of(252)],              # water-cooled: below 400 / 400 to 1500 kW
    [0.7, 0.7, 0.7],                                         # absorption (single effect)
    [1.0, 1.0, 1.0],                                         # gas-engine driven
    [DUCTED_PACKAGED_EER, AIR_TO_AIR_ABOVE_12KW, AIR_TO_AIR_ABOVE_12KW],   # packaged air conditioner
    [SPLIT_6_TO_12KW, AIR_TO_AIR_ABOVE_12KW, AIR_TO_AIR_ABOVE_12KW],       # split or multi-split
    [SPLIT_6_TO_12KW, AIR_TO_AIR_ABOVE_12KW, AIR_TO_AIR_ABOVE_12KW],       # variable refrigerant flow
]
JER_COOL = [[2.25, 2.25, 2.25], [3.3, 3.3, 3.3], [0.5, 0.5, 0.5], [0.8, 0.8, 0.8], [2.0, 2.0, 2.0],
            [2.5, 2.5, 2.5], [2.5, 2.5, 2.5]]
# The metric of each cooling figure, row by row and band by band like UK_COOL and JER_COOL: a
# seasonal ratio (SEER) or a full-load one (EER; thermally driven machines: cooling per unit of heat
# or gas). The section's comment lines list them, so that whoever reads HVACGUIDE-COOL compares it
# with the system's COOL-GEN-SEER or COOL-GEN-EER as the row says; the engine itself compares
# neither with it (it writes the guide value beside both in the compliance file).
UK_COOL_METRIC = [
    ["SEER", "SEER", "SEER"],   # air-cooled chiller
    ["SEER", "SEER", "SEER"],   # water-cooled chiller
    ["EER", "EER", "EER"],      # absorption: cooling per unit of driving heat
    ["EER", "EER", "EER"],      # gas-engine driven: cooling per unit of gas
    ["EER", "SEER", "SEER"],    # packaged: single- and double-duct units below 12 kW have an EER minimum
    ["SEER", "SEER", "SEER"],   # split or multi-split
    ["SEER", "SEER", "SEER"],   # variable refrigerant flow
]
# The 2010 edition that the Jersey figures stand for sets full-load EER minimums throughout.
JER_COOL_METRIC = [["EER", "EER", "EER"] for _ in JER_COOL]


def cooling_metric_lines(chiller_types, bands):
    """Comment lines naming the metric of every cooling guide figure, by CHILLER-TYPE and CHILLER-KW."""
    if not (len(chiller_types) == len(UK_COOL) == len(UK_COOL_METRIC) == len(JER_COOL) == len(JER_COOL_METRIC)):
        raise SourceError("the cooling figures and their metrics must have one row per CHILLER-TYPE code")
    lines = ["$   Metric of each COOL figure (CHILLER-TYPE code: UK then Jersey, by CHILLER-KW band " +
             " / ".join(bands) + "):"]
    for c, name in enumerate(chiller_types):
        uk = " / ".join("%s %g" % (m, v) for m, v in zip(UK_COOL_METRIC[c], UK_COOL[c]))
        jer = " / ".join("%s %g" % (m, v) for m, v in zip(JER_COOL_METRIC[c], JER_COOL[c]))
        lines.append("$     %d %s: UK %s; Jersey %s" % (c + 1, name, uk, jer))
    return lines
# Minimum heat-recovery efficiency by HEAT-REC-SYSTEM code 2-7 (plate, twin-coil and recuperative
# coil (retired types that set-up replaces by a run-around coil), run-around coil, thermal wheel,
# heat pipes).
UK_HREC = {2: 0.73, 3: 0.68, 4: 0.68, 5: 0.68, 6: 0.73, 7: 0.73}
JER_HREC = {2: 0.5, 3: 0.45, 4: 0.45, 5: 0.45, 6: 0.65, 7: 0.6}


def central_sfp(type_code, cool, uk):
    if not cool:
        return 1.5 if uk else 2.0            # heating-only central supply and extract
    if type_code in (12, 13, 15):
        return 1.6 if uk else 2.6            # variable air volume
    return 1.6 if uk else 3.0                # other central systems with heating and cooling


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


# The section's comment lines: what each family holds and where its figures come from. "Recalled"
# names a published figure written down from memory of the named document (to be checked against
# it); "estimate" is our own figure.
SOURCES = [
    "$ Services compliance guide values, one 1 x 1 table per code combination, generated by",
    "$ tools/library/compliance_guide_tables.py from the code lists of csv/tolv.csv (do not edit by hand).",
    "$ UK names (tCOMPGUIDE_) stand for the Non-domestic Building Services Compliance Guide, 2021 edition (England).",
    "$ No figure was transcribed from it or from the regulations it refers to; each family says which",
    "$ document and section it follows and whether the figure is recalled (to be checked) or our estimate:",
    "$   HEAT (minimum heat-generator seasonal efficiency, heat pumps as SCOP): boilers on gas, LPG, biogas",
    "$     and oil 0.91, on solid fuel 0.75; warm-air heaters 0.91; radiant heaters 0.86; direct electric,",
    "$     district heating and CHP 1.0; gas-fired heat pumps 1.2; electric heat pumps 2.5 air source and",
    "$     2.8 ground or water source: the guide's heat-generator sections (recalled figures of its 2013",
    "$     edition, kept for 2021; estimate).",
    "$   COOL (minimum cooling SEER, or EER where the list below says so): the Ecodesign minimum that the 2021 edition's comfort-cooling section",
    "$     adopts. Chillers: Commission Regulation (EU) 2016/2281, Annex II, seasonal space cooling",
    "$     efficiency of comfort chillers from 1 January 2021 (eta_s,c air-to-water 161 % below 400 kW and",
    "$     179 % from 400 kW, water-to-water 200 % below 400 kW and 252 % from 400 to 1500 kW; recalled),",
    "$     SEER = (eta_s,c + 3 %) x 2.5: air-cooled 4.1 / 4.1 / 4.55 and water-cooled 5.075 / 5.075 / 6.375",
    "$     for the CHILLER-KW bands below 12 kW / 12 to 750 kW / above 750 kW (a band that straddles a",
    "$     capacity step takes the smaller units' figure). Packaged, split and VRF air conditioners above",
    "$     12 kW: the same regulation, air-to-air 189 % (SEER 4.8; recalled); below 12 kW: Commission",
    "$     Regulation (EU) No 206/2012, Annex I, from 1 January 2014: split SEER 4.3 (6 to 12 kW; 4.6 below",
    "$     6 kW) and single- or double-duct EER 2.6 (recalled). Absorption 0.7 and gas-engine 1.0: the",
    "$     2013 edition's minimum EER, which the Ecodesign tiers do not replace (recalled; estimate).",
    "$   HVAC_HREC and ZONE_HREC (minimum dry heat-recovery efficiency): Commission Regulation (EU)",
    "$     No 1253/2014, Annex III, non-residential ventilation units from 1 January 2018, which the 2021",
    "$     edition follows: 0.73 for plate exchangers, thermal wheels and heat pipes, 0.68 for run-around",
    "$     coils (recalled); the retired twin-coil and recuperative-coil types take the run-around figure.",
    "$   HVAC_SFP (maximum central specific fan power, W/(l/s), new buildings): the guide's air-distribution",
    "$     table: central balanced ventilation with heating and cooling 1.6 (VAV the same), heating only 1.5",
    "$     (recalled figures of the 2013 and 2021 editions).",
    "$   ZONE_SFP (terminal units 0.3; zonal supply 1.1 without and 1.4 with heat recovery; local extract",
    "$     0.3, remote 0.5), DHW (gas and LPG 0.9, oil 0.85, solid fuel 0.75, electric and heat networks",
    "$     1.0, heat pumps 2.0 electric and 1.2 otherwise), CHP (quality index 105, after the CHPQA good-",
    "$     quality threshold), LIG (luminaire efficacy 95 lm per circuit-watt) and DSP_LIG (display",
    "$     lighting 80): after the corresponding sections of the 2021 edition (estimate).",
    "$ Jersey names (tJER_COMPGUIDE_) stand for the 2010 edition of the guide, which the Jersey technical",
    "$ guidance followed: every Jersey figure is our estimate.",
    "$   DHN (tCOMPGUIDE_DHN, the guide value of a building heated from a heat network): 1.0, the seasonal",
    "$     efficiency of the building's heat interface: heat taken from a network reaches the building's",
    "$     distribution without a generation loss of its own; the network's generation and distribution",
    "$     losses are in the supply's CO2 and primary-energy factors (DH-CO2F, DH-PRIMF), which the",
    "$     compliance file prints beside it, as the NCM treats district heating (our reading; estimate).",
]


def generate(root):
    """The lines of the section, without record numbers: [(name, value)] and the comments."""
    csv = os.path.join(root, "data", "csv", "tolv.csv")
    tab = os.path.join(root, "data", "VARNLib", "VARNlibraryTab.lib")
    lists = library_section.definition_codes(csv)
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
        raise SourceError("the system-type tables are narrower than the TYPE code list")
    if n_source != 19 or n_fuel != 13 or n_chiller != len(UK_COOL) or n_kw != 3 or n_hrec != 7:
        raise SourceError("a code list changed: update the value rules of this script first")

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
    return records


# ---- the file ------------------------------------------------------------------------------------

def regenerate(library_bytes, records, metric_lines=()):
    """The whole library file with the guide section regenerated (appended when absent)."""
    where = library_section.locate_headed_section(library_bytes.splitlines(keepends=True), SECTION, "guide")

    def section_lines(first):
        return [SECTION] + SOURCES + list(metric_lines) + ["1 %d %s 1 1 %s" % (first + i, name, "%g" % value)
                                                            for i, (name, value) in enumerate(records)]

    return library_section.splice(library_bytes, where, section_lines)


def main(argv):
    parser = library_section.argument_parser(__doc__.splitlines()[0], root=True)
    args = parser.parse_args(argv)
    target = os.path.normpath(os.path.join(args.root, "data", "VARNLib", "VARNlibraryTabHVG.lib"))
    records = []

    def wanted(current):
        records[:] = generate(args.root)
        lists = library_section.definition_codes(os.path.join(args.root, "data", "csv", "tolv.csv"))
        metrics = cooling_metric_lines(lists[("HVAC-SYSTEM", "CHILLER-TYPE")], lists[("HVAC-SYSTEM", "CHILLER-KW")])
        return regenerate(current, records, metrics)

    status = library_section.run("compliance_guide_tables", target, wanted, args.check, "guide tables")
    if status == 0 and not args.check:
        print("%d guide tables written" % len(records))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
