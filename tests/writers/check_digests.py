#!/usr/bin/env python3
"""Checks the digest files of the sibling-tool input files with an MD5 other than the engine's.

Runs the engine on examples (stages in order where a run reads an earlier stage's file), then,
for every digest file the runs wrote, recomputes Python's hashlib MD5 of the tool's key and the
input file's bytes as they stand on disk, and checks that a changed byte, or the same text with
LF line ends, gives another digest. The keys are read from the secrets file the way the engine
reads it; no key is ever printed.

Usage: check_digests.py ENGINE LIBRARY_FOLDER EXAMPLES_FOLDER SECRETS_FILE
"""
import hashlib
import pathlib
import subprocess
import sys
import tempfile

# The key list that signs each kind of file, as the entry of its third text: the UK compliance
# tool's for both compliance files, the certificate tool's for every other.
KEY_OF_SUFFIX = {
    "_osmit.inp": "osmit-2",
    "_fenta.inp": "osmit-2",
    "_epc.inp": "certan-2",
    "_epcj.inp": "certan-2",
    "_gdr.inp": "certan-2",
    "_s63.inp": "certan-2",
}

# Runs of the examples, each a list of stages run in order in one folder under one input name; a
# stage is an example's name, or the name with a line to add after the first line holding a text.
RECREATION = ("scotland_certificate.inp", "EPC-TYPE = EPC Scotland", "   S-EPC-CASE = Re-creation")
RUNS = [
    ["office.inp"],
    ["jersey.inp"],
    ["scotland_certificate.inp", RECREATION],
    ["green_deal_stage1.inp", "green_deal_stage2.inp"],
    ["section63_stage1.inp", "section63_stage2.inp", "section63_stage3.inp"],
]

# What a sibling tool hands the next stage: its marker line, then the file the stage wrote for it.
HANDOFFS = [
    ("_epc.inp", "_epc.per", b"$ EPC data for building as is: \r\n"),
    ("_gdr.inp", "_gdr.csv", b"$ REPORT- Building Data: \r\n"),
    ("_s63.inp", "_s63.csv", b"$ REPORT- Building Data:\r\n"),
]


def stage_text(examples, stage):
    if isinstance(stage, str):
        return (pathlib.Path(examples) / stage).read_bytes()
    name, after, line = stage
    text = (pathlib.Path(examples) / name).read_bytes()
    at = text.index(b"\n", text.index(after.encode("ascii")))
    return text[: at + 1] + line.encode("ascii") + b"\n" + text[at + 1 :]


def hand_on(folder, stem):
    for written, handed_on, marker in HANDOFFS:
        path = folder / (stem + written)
        if path.exists():
            (folder / (stem + handed_on)).write_bytes(marker + path.read_bytes())


def read_secrets(path):
    """name=value lines; the value is everything after the first "=", blanks included."""
    entries = {}
    for raw in pathlib.Path(path).read_bytes().split(b"\n"):
        line = raw[:-1] if raw.endswith(b"\r") else raw
        stripped = line.strip()
        if not stripped or stripped.startswith(b"#") or b"=" not in line:
            continue
        name, value = line.split(b"=", 1)
        entries[name.strip().decode("ascii")] = value
    return entries


def run_stage(engine, library, folder, text, name):
    (folder / name).write_bytes(text)
    ini = folder / (name + ".ini")
    ini.write_text(f"{library}/\n{folder / name}\n{folder}/\n")
    result = subprocess.run([engine, "/I", str(ini)], cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if result.returncode != 0:
        raise SystemExit(f"FAIL: a stage in {folder.name} ended with exit status {result.returncode}")


def digest(key, data):
    return hashlib.md5(key + data).hexdigest().encode("ascii")


def main():
    engine, library, examples, secrets_file = sys.argv[1:5]
    keys = read_secrets(secrets_file)
    checked = 0
    with tempfile.TemporaryDirectory(prefix="tolv-digests-") as temp:
        for n, stages in enumerate(RUNS):
            folder = pathlib.Path(temp) / f"run{n}"
            folder.mkdir()
            for stage in stages:
                run_stage(engine, library, folder, stage_text(examples, stage), "run.inp")
                hand_on(folder, "run")
            for digest_file in sorted(folder.glob("*_inpkey.txt")):
                stem = digest_file.name[: -len("_inpkey.txt")]
                signed = folder / (stem + ".inp")
                suffix = next((s for s in KEY_OF_SUFFIX if signed.name.endswith(s)), None)
                if suffix is None:
                    raise SystemExit(f"FAIL: {digest_file.name} signs no file of a sibling tool")
                key = keys.get(KEY_OF_SUFFIX[suffix])
                if not key:
                    raise SystemExit(f"FAIL: the secrets file has no entry {KEY_OF_SUFFIX[suffix]}")
                data = signed.read_bytes()
                written = digest_file.read_bytes()
                name = f"{len(stages)} stage(s) of {stages[0] if isinstance(stages[0], str) else stages[0][0]}: {signed.name}"
                if len(written) != 32 or written != written.lower() or written != digest(key, data):
                    raise SystemExit(f"FAIL: {name}: its digest file does not match its bytes")
                if b"\n" in data and b"\r\n" not in data:
                    raise SystemExit(f"FAIL: {name}: no CR LF line ends")
                tampered = bytearray(data)
                tampered[len(tampered) // 2] ^= 0x01
                if digest(key, bytes(tampered)) == written:
                    raise SystemExit(f"FAIL: {name}: a changed byte keeps the digest")
                if digest(key, data.replace(b"\r\n", b"\n")) == written:
                    raise SystemExit(f"FAIL: {name}: LF line ends keep the digest")
                print(f"OK {name}")
                checked += 1
            if not any(folder.glob("*_inpkey.txt")):
                raise SystemExit(f"FAIL: run {n} wrote no digest file")
    print(f"{checked} digest files checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
