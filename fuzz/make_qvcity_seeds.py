#!/usr/bin/env python3
"""Writes the seeds of qvcity's fuzz targets: city_source (the built-in city's source, cut
down), feed_zip (the sample feed of the tests and a hand-made one) and feed_loader (the
hand-made feed framed as the target reads it). Usage: make_qvcity_seeds.py REPO SEEDS_DIR"""
import io
import os
import struct
import sys
import zipfile

repo, seeds = sys.argv[1], sys.argv[2]

FEED = {
    "agency.txt": "agency_name,agency_url,agency_timezone\nTestville Transit,http://t.example,UTC\n",
    "stops.txt": "stop_id,stop_name,stop_lat,stop_lon,location_type,parent_station\n"
                 "A,Alpha,50.000,8.000,,\nB,Beta,50.009,8.000,,\nC,Gamma,50.018,8.000,,\n"
                 "D,Delta,50.027,8.000,,\n",
    "routes.txt": "route_id,route_short_name,route_long_name,route_type,route_color\n"
                  "R1,1,Alpha - Delta,3,\n",
    "trips.txt": "route_id,service_id,trip_id,trip_headsign,direction_id\n"
                 "R1,WK,T1,Delta,0\nR1,WK,T2,Alpha,1\n",
    "stop_times.txt": "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                      "T1,08:00:00,08:00:00,A,1\nT1,08:05:00,08:05:00,B,2\n"
                      "T1,08:10:00,08:10:00,C,3\nT1,08:15:00,08:15:00,D,4\n"
                      "T2,09:00:00,09:00:00,D,1\nT2,09:05:00,09:05:00,C,2\n"
                      "T2,09:10:00,09:10:00,B,3\nT2,09:15:00,09:15:00,A,4\n",
    "calendar.txt": "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,"
                    "start_date,end_date\nWK,1,1,1,1,1,0,0,20240101,20241231\n",
    "calendar_dates.txt": "service_id,date,exception_type\nWK,20240101,2\n",
    "frequencies.txt": "trip_id,start_time,end_time,headway_secs\nT1,08:00:00,10:00:00,600\n",
    "transfers.txt": "from_stop_id,to_stop_id,transfer_type\nA,B,0\n",
}
LOADER_ORDER = ["agency.txt", "stops.txt", "routes.txt", "trips.txt", "stop_times.txt",
                "calendar.txt", "calendar_dates.txt", "frequencies.txt", "transfers.txt"]
SOURCE_ORDER = ["general.toml", "core.toml", "routes.toml", "aliases.toml"]


def framed(files):
    """16-bit little-endian lengths (0xFFFF: missing), then the bytes."""
    head = b"".join(struct.pack("<H", 0xFFFF if f is None else len(f)) for f in files)
    return head + b"".join(f for f in files if f is not None)


def write(target, name, data):
    os.makedirs(os.path.join(seeds, target), exist_ok=True)
    with open(os.path.join(seeds, target, name), "wb") as out:
        out.write(data)


boston = {n: open(os.path.join(repo, "data/boston", n), "rb").read() for n in SOURCE_ORDER}
write("city_source", "boston", framed([boston[n] for n in SOURCE_ORDER]))
write("city_source", "boston-general-only", framed([boston["general.toml"], None, None, None]))
write("city_source", "dotted-key-and-nesting",
      framed([b"a.b.c.d = 1\nx = [[1], [2, [3]]]\n", b"", b"", b""]))

zipped = io.BytesIO()
with zipfile.ZipFile(zipped, "w", zipfile.ZIP_DEFLATED) as archive:
    for name, text in FEED.items():
        archive.writestr("feed/" + name, text)
write("feed_zip", "hand-made", zipped.getvalue())
write("feed_zip", "sample-gtfs-feed",
      open(os.path.join(repo, "tests/data/gtfs/sample-gtfs-feed.zip"), "rb").read())

write("feed_loader", "hand-made", framed([FEED[n].encode() for n in LOADER_ORDER]))
write("feed_loader", "no-calendar",
      framed([FEED[n].encode() if n != "calendar.txt" else None for n in LOADER_ORDER]))
