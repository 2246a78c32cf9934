#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from the built program directory.

load_system (also route_save's): eight little-endian 16-bit lengths, in the order general,
subway, direct, three, norton, ralph, alice, cramdon (0xFFFF: the file is missing), then the
files' bytes one after another.
help_file: a little-endian 16-bit signed topic number, then tran.hlp.
arguments: the arguments one after another, each ended by a zero byte.
(gtfs_csv's seeds are plain feed files, written by hand: they are not made here.)

    fuzz/make_seeds.py build/run fuzz/seeds
"""

import pathlib
import struct
import sys

BASES = ["general", "subway", "direct", "three", "norton", "ralph", "alice", "cramdon"]
MISSING = 0xFFFF


def frame(files):
    """files: a list of eight byte strings, or None for a missing file."""
    header = b"".join(struct.pack("<H", MISSING if f is None else len(f)) for f in files)
    return header + b"".join(f for f in files if f is not None)


def variants(city):
    """The whole city, and the shapes of damage the loader must survive."""
    def changed(**replace):
        files = [city[b] for b in BASES]
        for base, data in replace.items():
            files[BASES.index(base)] = data
        return files

    ralph = city["ralph"]
    yield "whole", changed()
    yield "no-cache-no-names", changed(three=None, cramdon=None)
    yield "empty-subway", changed(subway=b"")
    yield "route-stops-cut-inside-a-record", changed(ralph=ralph[: len(ralph) // 2 + 7])
    yield "general-short", changed(general=city["general"][:1000])
    yield "core-only", changed(ralph=None, alice=None, cramdon=None)
    yield "other-only", changed(subway=None, direct=None, three=None)
    yield "general-only", [city["general"]] + [None] * 7
    yield "nothing", [None] * 8


HELP_TOPICS = {"first": 1, "setup": 7, "beyond-the-file": 400, "negative": -1}

COMMAND_LINES = {
    "route": ["--route", "harvard", "kenmore"],
    "route-json-night": ["--route", "alewife", "wonderland", "--night", "--format", "json"],
    "stops-system": ["--stops", "--system", "2", "--dir", "/tmp"],
    "both-actions": ["--route", "a", "b", "--stops"],
    "control-characters": ["--dir", "/x\x1b]2;title\x07", "--stops"],
    "help": ["--help"],
}


def write(directory, name, data):
    directory.mkdir(parents=True, exist_ok=True)
    (directory / name).write_bytes(data)


def main():
    source, target = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    city = {base: (source / f"{base}.tr1").read_bytes() for base in BASES}
    for name, files in variants(city):
        write(target / "load_system", f"boston-{name}", frame(files))
    help_file = (source / "tran.hlp").read_bytes()
    for name, topic in HELP_TOPICS.items():
        write(target / "help_file", name, struct.pack("<h", topic) + help_file)
    for name, arguments in COMMAND_LINES.items():
        write(target / "arguments", name, b"".join(a.encode() + b"\0" for a in arguments))


if __name__ == "__main__":
    main()
