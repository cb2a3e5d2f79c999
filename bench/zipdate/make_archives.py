#!/usr/bin/env python3
"""Writes the two archives of the zipdate benchmark into FOLDER (deterministic, made-up data).

  SMALL.ZIP  200,000 stored entries of about 120 bytes each (about 47 MB)
  HUGE.ZIP   4 stored entries of 256 MiB each (1 GiB)

Usage: make_archives.py FOLDER
"""

import os
import sys
import zipfile

SMALL_ENTRIES = 200_000
HUGE_ENTRIES = 4
HUGE_SIZE = 256 * 1024 * 1024
CHUNK = 1024 * 1024


def when(i):
    # Dates spread over 1990 to 2009; the newest lands in the middle of the archive.
    return (1990 + (i * 7) % 20, 1 + i % 12, 1 + i % 28, i % 24, (i * 13) % 60, (i * 2) % 60)


def entry(name, i):
    info = zipfile.ZipInfo(name, date_time=when(i))
    info.create_system = 0
    info.external_attr = 0x20
    return info


def write_small(path):
    with zipfile.ZipFile(path, "w") as archive:
        for i in range(SMALL_ENTRIES):
            text = ("Entry %06d of the Gull Harbor message base, kept for the benchmark. " % i) * 2
            archive.writestr(entry("BASE%03d/MSG%06d.TXT" % (i % 1000, i), i),
                             text[:120].encode("ascii"))


def write_huge(path):
    block = bytes(range(256)) * (CHUNK // 256)
    with zipfile.ZipFile(path, "w") as archive:
        for i in range(HUGE_ENTRIES):
            info = entry("VOLUME%d.IMG" % i, i)
            info.file_size = HUGE_SIZE
            with archive.open(info, "w") as data:
                for _ in range(HUGE_SIZE // CHUNK):
                    data.write(block)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write_small(os.path.join(folder, "SMALL.ZIP"))
    write_huge(os.path.join(folder, "HUGE.ZIP"))


if __name__ == "__main__":
    main()
