#!/usr/bin/python3
"""Writes the three interface string tables from resources/strings/strings.tsv.

Format of each table (JUCE localised strings): UTF-8 without BOM, CR LF line ends, one
"key"="translation" entry a line, the same keys in the same order in every table, "chs" first.
Run from anywhere:  tools/fonts/make_string_tables.py
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = ROOT / "resources" / "strings" / "strings.tsv"
TABLES = {"en": 1, "chs": 2, "cht": 3}  # file suffix -> column


def read_entries(path=SOURCE):
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4:
            sys.exit(f"{path}:{number}: expected 4 tab-separated fields, got {len(fields)}")
        if any('"' in f for f in fields):
            sys.exit(f"{path}:{number}: double quotes cannot be written in a table entry")
        entries.append(fields)
    keys = [e[0] for e in entries]
    if len(set(keys)) != len(keys):
        sys.exit(f"{path}: duplicate keys")
    if keys[0] != "chs":
        sys.exit(f"{path}: the first entry must be chs")
    return entries


def write_tables(entries):
    out_dir = SOURCE.parent
    for suffix, column in TABLES.items():
        lines = [f'"{e[0]}"="{e[column]}"' for e in entries]
        (out_dir / f"strings_{suffix}.txt").write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))


if __name__ == "__main__":
    write_tables(read_entries())
