#!/usr/bin/env python3
"""The Python peer of zipdate: gives each archive the date and time of its newest entry, read
from the central directory with zipfile. Usage: newest_entry.py ARCHIVE..."""

import os
import sys
import time
import zipfile

for path in sys.argv[1:]:
    with zipfile.ZipFile(path) as archive:
        newest = max(info.date_time for info in archive.infolist())
    moment = time.mktime(newest + (0, 0, -1))
    os.utime(path, (os.stat(path).st_atime, moment))
