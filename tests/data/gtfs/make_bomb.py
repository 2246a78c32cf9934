#!/usr/bin/env python3
"""Writes newline_bomb.zip: a zip of about 1 MB whose stop_times.txt unpacks to 1,000 MiB of
newlines, as a hostile feed would. The importer's tests read it to show the refusal."""
import sys
import zipfile

out = sys.argv[1] if len(sys.argv) > 1 else "newline_bomb.zip"
chunk = b"\n" * (1 << 20)
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    with archive.open("stop_times.txt", "w", force_zip64=True) as entry:
        for _ in range(1000):
            entry.write(chunk)
