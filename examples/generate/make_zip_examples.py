#!/usr/bin/env python3
"""Writes the sample ZIP archives and the download log that zipdate and zipnote work on.

Everything here is made up: the archives hold short fictional texts, the log names them.
The output depends only on this script (and zlib for the deflated entries), so running it
again gives the same files. Usage: make_zip_examples.py [FOLDER]  (default: examples/)
"""

import os
import sys
import zipfile

# (archive, [(entry name, entry text, date and time, method)])
ARCHIVES = [
    ("STARCHRT.ZIP", [
        ("README.1ST", "Star charts for the northern sky.\r\nPrint NORTH.CHT on a wide carriage.\r\n",
         (1992, 3, 2, 9, 15, 0), zipfile.ZIP_STORED),
        ("STARCHRT.DOC", "STARCHRT 1.2 - a guide to the charts\r\n" * 40,
         (1992, 3, 15, 14, 30, 8), zipfile.ZIP_DEFLATED),
        ("NORTH.CHT", "".join("RA %02dh  DEC +%02d  MAG %d.%d  Wren Minor %d\r\n"
                              % (i % 24, i % 90, i % 6, i % 10, i) for i in range(120)),
         (1992, 2, 28, 22, 0, 0), zipfile.ZIP_DEFLATED),
    ]),
    ("TIDEPOOL.ZIP", [
        ("TIDES.TXT", "".join("Gull Harbor  %02d-%02d  high %d:%02d  low %d:%02d\r\n"
                              % (m, d, (d * 7) % 12 + 1, (d * 13) % 60, (d * 5) % 12 + 1,
                                 (d * 17) % 60) for m in (4, 5) for d in range(1, 29)),
         (1993, 4, 1, 6, 0, 0), zipfile.ZIP_DEFLATED),
        ("CAPEWREN.TXT", "Cape Wren: add 35 minutes to the Gull Harbor times.\r\n",
         (1993, 4, 2, 6, 0, 30), zipfile.ZIP_STORED),
        ("EMPTY.DAT", "", (1993, 3, 30, 12, 0, 0), zipfile.ZIP_STORED),
    ]),
    ("KSCRIPTS.ZIP", [
        ("GULLBBS.KSC", "; Log on to the Gull Harbor BBS\r\nWAITFOR \"Name?\"\r\n"
                        "SEND \"Ada Wren^M\"\r\nWAITFOR \"Password?\"\r\nSEND $PASS\r\n",
         (1993, 1, 9, 20, 41, 16), zipfile.ZIP_DEFLATED),
        ("MAPLE.KSC", "; Dial Maple Ridge until it answers\r\nLABEL again\r\n"
                      "DIAL \"555-0142\"\r\nIF NOT CONNECTED GOTO again\r\n",
         (1993, 1, 11, 7, 2, 44), zipfile.ZIP_DEFLATED),
    ]),
    ("MAPLEBBS.ZIP", [
        ("MAPLE.LST", "".join("%03d  Maple Ridge Node %d  555-01%02d  2400\r\n" % (i, i, i % 100)
                              for i in range(1, 213)),
         (1994, 10, 31, 23, 59, 58), zipfile.ZIP_DEFLATED),
    ]),
]

# (name as the line writes it, download date, description): the name in columns 1 to 12, the
# archive's size and the date after it, the description from column 28.
LOG_LINES = [
    ("STARCHRT.ZIP", "06-02-94", "Star charts for the northern sky, spring 1992"),
    ("TIDEPOOL.ZIP", "06-02-94", "Tide tables for Gull Harbor and Cape Wren"),
    ("README.TXT", "06-05-94", "Not an archive: passed over"),
    ("maplebbs.zip", "06-05-94", "Lower-case name: passed over"),
    ("KSCRIPTS.ZIP", "06-09-94", None),  # a line of 27 characters: an empty comment
    ("MAPLEBBS.ZIP", "06-11-94", "Maple Ridge BBS list, 212 fictional boards"),
    ("C:\\DL\\MAPLEBBS.ZIP", "06-11-94", "Name past column 9: passed over"),
    ("LOSTFILE.ZIP", "06-13-94", "Never downloaded: passed over"),
]


def write_archive(path, entries):
    with zipfile.ZipFile(path, "w") as archive:
        for name, text, when, method in entries:
            info = zipfile.ZipInfo(name, date_time=when)
            info.compress_type = method
            info.create_system = 0  # MS-DOS
            info.external_attr = 0x20  # the archive attribute
            archive.writestr(info, text.encode("ascii"))


def log_line(name, date, description, sizes):
    head = "%-12s%5d %s" % (name, sizes.get(name.upper(), 0), date)
    return head if description is None else head + " " + description


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sizes = {}
    for archive, entries in ARCHIVES:
        path = os.path.join(folder, archive)
        write_archive(path, entries)
        sizes[archive] = os.path.getsize(path)
    with open(os.path.join(folder, "DOWNLOAD.LOG"), "wb") as log:
        for name, date, description in LOG_LINES:
            log.write((log_line(name, date, description, sizes) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
