#!/usr/bin/env python3
"""Writes archives with real ZIP writers into FOLDER, each under a DOS name of at most eight
letters and .ZIP, and NEWEST.TXT: one line per archive, its name and the date and time of its
newest entry as Python's zipfile reads them from the central directory (YYYYMMDDhhmmss).

  Info-ZIP zip: plain, -fd, -fz, -fz -fd, written to a pipe, -0, with an archive comment
  Python zipfile: seekable, an unseekable stream, force_zip64, both, and with BIG an entry of
  over 4 GiB (a sparse file; smaller if the file system cannot hold it)
  the jar files of Debian's libcommons-cli-java

Usage: write_real_archives.py FOLDER [BIG]"""

import io
import os
import subprocess
import sys
import time
import zipfile

folder = sys.argv[1]
os.chdir(folder)

# The newest file is not the first nor the last, so that the walk must go past it both ways.
FILES = [('TIDES.DAT', b'0123456789' * 700, (1992, 3, 14, 9, 0, 0)),
         ('README.TXT', b'Tide tables for Gull Harbor\r\n', (1994, 5, 6, 7, 8, 10)),
         ('NOISE.BIN', os.urandom(3000), (1991, 7, 1, 12, 0, 0)),
         ('EMPTY.TXT', b'', (1990, 2, 3, 4, 5, 6))]


def write_files():
    names = []
    for name, data, when in FILES:
        with open(name, 'wb') as f:
            f.write(data)
        moment = time.mktime(when + (0, 0, -1))
        os.utime(name, (moment, moment))
        names.append(name)
    return names


def info_zip(names):
    runs = {'PLAIN': [], 'DESCRIPT': ['-fd'], 'ZIP64': ['-fz'], 'Z64DESC': ['-fz', '-fd'],
            'STORED': ['-0']}
    for archive, options in runs.items():
        subprocess.run(['zip', '-q', '-X'] + options + [archive + '.ZIP'] + names, check=True)
    with open('PIPED.ZIP', 'wb') as out:  # zip writes to a pipe: sizes after the data
        zip_run = subprocess.Popen(['zip', '-q', '-X', '-', *names], stdout=subprocess.PIPE)
        out.write(zip_run.stdout.read())
        assert zip_run.wait() == 0
    subprocess.run(['zip', '-q', '-X', 'COMMENT.ZIP'] + names, check=True)
    subprocess.run(['zip', '-q', '-z', 'COMMENT.ZIP'], input=b'An archive comment\n', check=True)


class Stream(io.RawIOBase):
    """A file that cannot seek, as a pipe."""
    def __init__(self, file):
        self.file = file

    def writable(self):
        return True

    def write(self, data):
        return self.file.write(data)


class Holes(io.RawIOBase):
    """A file that leaves a hole where zeros are written."""
    def __init__(self, file):
        self.file = file

    def writable(self):
        return True

    def seekable(self):
        return True

    def write(self, data):
        if data and not bytes(data).strip(b'\0'):
            self.file.seek(len(data), 1)
        else:
            self.file.write(data)
        return len(data)

    def seek(self, offset, whence=0):
        return self.file.seek(offset, whence)

    def tell(self):
        return self.file.tell()

    def flush(self):
        self.file.flush()


def add(archive, name, data, when, force_zip64=False):
    info = zipfile.ZipInfo(name, date_time=when)
    info.compress_type = zipfile.ZIP_DEFLATED if len(data) > 100 else zipfile.ZIP_STORED
    with archive.open(info, 'w', force_zip64=force_zip64) as entry:
        entry.write(data)


def python_archive(name, stream=False, force_zip64=False):
    with open(name, 'wb') as file:
        with zipfile.ZipFile(Stream(file) if stream else file, 'w') as archive:
            for entry, data, when in FILES:
                add(archive, entry, data, when, force_zip64)


def big_archive(size):
    """Entries before and after one of `size` zero bytes; the newest comes after it."""
    chunk = bytes(1 << 20)
    with open('BIG.ZIP', 'wb') as file:
        holes = Holes(file)
        with zipfile.ZipFile(holes, 'w') as archive:
            add(archive, 'BEFORE.TXT', b'before', (1993, 1, 1, 0, 0, 0))
            info = zipfile.ZipInfo('VOLUME.IMG', date_time=(1992, 12, 31, 23, 59, 58))
            info.file_size = size
            with archive.open(info, 'w') as entry:
                for _ in range(size // len(chunk)):
                    entry.write(chunk)
                entry.write(bytes(size % len(chunk)))
            add(archive, 'AFTER.TXT', b'after', (1995, 11, 30, 22, 45, 0))
        file.truncate(file.tell())


def big_archive_that_fits():
    size = (4 << 30) + (1 << 20)
    while True:
        try:
            big_archive(size)
            return
        except OSError:
            os.remove('BIG.ZIP')
            if size < (64 << 20):
                raise
            size //= 2


def debian_jars():
    listing = subprocess.run(['dpkg', '-L', 'libcommons-cli-java'], capture_output=True, text=True,
                             check=True).stdout.split()
    jars = sorted(p for p in listing if p.endswith('.jar') and not os.path.islink(p))
    assert jars, 'libcommons-cli-java holds no jar file'
    for number, path in enumerate(jars, 1):
        with open(path, 'rb') as jar, open('JAR%d.ZIP' % number, 'wb') as out:
            out.write(jar.read())


def main():
    names = write_files()
    info_zip(names)
    python_archive('PYSEEK.ZIP')
    python_archive('PYSTREAM.ZIP', stream=True)
    python_archive('PYZIP64.ZIP', force_zip64=True)
    python_archive('PYSTR64.ZIP', stream=True, force_zip64=True)
    if sys.argv[2:] == ['BIG']:
        big_archive_that_fits()
    debian_jars()
    for name in names:
        os.remove(name)
    with open('NEWEST.TXT', 'w') as manifest:
        for name in sorted(n for n in os.listdir('.') if n.endswith('.ZIP')):
            with zipfile.ZipFile(name) as archive:
                newest = max(info.date_time for info in archive.infolist())
            manifest.write('%s %04d%02d%02d%02d%02d%02d\n' % ((name,) + newest))


if __name__ == '__main__':
    main()
