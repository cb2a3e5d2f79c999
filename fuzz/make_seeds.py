#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the fuzz targets into fuzz/seeds/. Usage: make_seeds.py ROOT
(the root of the source tree). Seeds that are whole sample files come from examples/ instead;
the build lists them (see CMakeLists.txt)."""
import os, struct, sys
root = sys.argv[1]
ex = os.path.join(root, 'examples')
seeds = os.path.join(root, 'fuzz', 'seeds')
def put(target, name, data):
    d = os.path.join(seeds, target); os.makedirs(d, exist_ok=True)
    open(os.path.join(d, name), 'wb').write(data)
def read(n): return open(os.path.join(ex, n), 'rb').read()

old = read('OLDBOOK.DIR')
put('fuzz_area_code', 'whole', b'1-2121-718' + old)
put('fuzz_area_code', 'short', b'1-2121-718' + old[:250 + 74 * 3])

def local(name, data=b'', method=0, csize=None, usize=None, extra=b'', flags=0,
          date=(1992-1980)*512+3*32+15, time=14*2048+30*32+4):
    csize = len(data) if csize is None else csize
    usize = len(data) if usize is None else usize
    return (struct.pack('<IHHHHHIiiHH', 0x04034b50, 20, flags, method, time, date, 0,
                        csize, usize, len(name), len(extra)) + name + extra + data)
central = struct.pack('<I', 0x02014b50) + bytes(42)
put('fuzz_zip_reader', 'central_first', central)
put('fuzz_zip_reader', 'methods', b''.join(local(b'M%d.TXT' % m, b'abc', method=m) for m in range(10)) + central)
put('fuzz_zip_reader', 'descriptor', local(b'STREAM.TXT', b'', flags=8, csize=0, usize=0) +
    b'0123456789' + b'PK\x07\x08' + struct.pack('<III', 0, 10, 10) + central)
put('fuzz_zip_reader', 'negative', local(b'NEG.TXT', b'', csize=-5, usize=-7) + central)
put('fuzz_zip_reader', 'long_name', local(b'N' * 300, b'x', extra=b'E' * 100) + local(b'AFTER.TXT', b'y') + central)
put('fuzz_zip_reader', 'truncated', local(b'FIRST.TXT', b'1234567890')[:35])


def central_record(name, offset, csize, usize, flags=0, extra=b'', date=(1993-1980)*512+4*32+5, time=0):
    return (struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 20, 20, flags, 0, time, date, 0,
                        csize, usize, len(name), len(extra), 0, 0, 0, 0, offset) + name + extra)
def end_records(central, start, count, zip64=False):
    tail = b''
    if zip64:
        at = start + len(central)
        tail = (struct.pack('<IQHHIIQQQQ', 0x06064b50, 44, 45, 45, 0, 0, count, count, len(central), start) +
                struct.pack('<IIQI', 0x07064b50, 0, at, 1))
        start = 0xFFFFFFFF
    return central + tail + struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, count, count, len(central), start, 0)
def zip64_extra(usize, csize):
    return struct.pack('<HHQQ', 1, 16, usize, csize)
# Entries whose sizes follow their data: with and without the descriptor's signature, 32 and
# 64 bits wide, found through the central directory.
first = local(b'DD.TXT', flags=8, csize=0, usize=0) + b'0123456789' + b'PK\x07\x08' + struct.pack('<III', 0, 10, 10)
second = (local(b'DD64.TXT', flags=8, csize=-1, usize=-1, extra=zip64_extra(0, 0),
                date=(1994-1980)*512+32+1) + b'abcde' + struct.pack('<IQQ', 0, 5, 5))
third = local(b'PLAIN.TXT', b'xyz')
body = first + second + third
put('fuzz_zip_reader', 'descriptor_central', body + end_records(
    central_record(b'DD.TXT', 0, 10, 10, 8) + central_record(b'DD64.TXT', len(first), 5, 5, 8) +
    central_record(b'PLAIN.TXT', len(first) + len(second), 3, 3), len(body), 3))
# Sizes in the zip64 extra field of the local header, and a zip64 end record.
big = local(b'Z64.TXT', b'zip64 data', csize=-1, usize=-1, extra=zip64_extra(10, 10)) + local(b'AFTER.TXT', b'y')
put('fuzz_zip_reader', 'zip64_local', big + end_records(
    central_record(b'Z64.TXT', 0, 0xFFFFFFFF, 0xFFFFFFFF, extra=struct.pack('<HHQQ', 1, 16, 10, 10)) +
    central_record(b'AFTER.TXT', len(big) - 40, 1, 1), len(big), 2, zip64=True))

put('fuzz_download_log', 'line_ends', b'FOO.ZIP   12 01-01-92       Lines end LF\nBAR.ZIP\rCR only\r\n' +
    b'X' * 300 + b'.ZIP\r\n   A.ZIP' + b' ' * 20 + b'leading blanks\r\n')

fon = read('KESTRL.FON')
put('fuzz_log_items', 'march92', b'03927' + fon[:4000])
put('fuzz_log_items', 'quoted', b'01920' + b'"quoted, with comma\r\n and line"  ,next\r\n  blanks first\r\nnul\x00and\nlf,\r\n\r\n')

put('fuzz_fixed_fields', 'line_ends', b'short\r\nlone cr\r inside\n' + b'L' * 600 + b'\r\n' + b'x' * 510 + b'\r\ry\n' + b'no end')
full = bytes(range(32, 109)).replace(b'\n', b'.')
put('fuzz_fixed_fields', 'full_lines', full + b'\r\n' + full + b'\n' + full[:76] + b'\r\n' +
    full[:40] + b'\n' + full[41:] + b'\r\n' + full * 2 + b'\r\n' + (full + b'\r\n') * 3)

seqs = [b'\x1b[A', b'\x1bOP', b'\x1b[1;5C', b'\x1b[15~', b'\x1b[[A', b'\x1bx', b'\x1b', b'\x1b[',
        b'\x1b[200~', b'\xc3\xa9', b'\xe2\x95\x90', b'\xf0\x9f\x98\x80', b'\x7f', b'\r', b'\t', b'a']
put('fuzz_key_decoder', 'sequences', b'\x05' + b''.join(seqs))
put('fuzz_key_decoder', 'split_escape', b'\x02' + b'\x1b[1;5A\x1bOQ')

import random
random.seed(13)
help_text = b'[1] Name\nAny text.\n[2] Baud\nPick one.\n[[3] literal\n'
keys = [0x1C0D, 0x0F09, 0x4800, 0x5000, 0x3B00, 0x011B, 0x1E61, 0x0E08, 0x5300, 0x5200, 0x4700,
        0x4F00, 0x1C0A, 0x7700, 0x7500, 0x0F00, 0x1519]
blob = help_text + b''.join(struct.pack('<H', k) for k in keys * 3)
put('fuzz_kit_form', 'keys', blob + bytes([3, 1, 0, 40, 12, 2, 5, 20, 30, 6, 1]))
put('fuzz_kit_form', 'random', bytes(random.randrange(256) for _ in range(600)))

put('fuzz_scrtidy_lines', 'sample', b'KVFBAK2F CLU  ' + b'\x00' + read('SAMPLE.KSC'))
put('fuzz_scrtidy_lines', 'line_rules', b'K4IBAK1I UUU  ' + b'\x07' +
    b'IF x\r\n\tELSE\nlf\r\rcr after lf\r\n' + b'w' * 300 + b'\r\n;SCRTIDY-\r\n  keep  \r\n;scrtidy+\r\nLABEL1:\r\n')
put('fuzz_protmenu_menu', 'sample', b'\x05' + read('filesrec.dat'))

header = (b'ENTRY,NAME,NUMBER,BAUD,PARITY,DATA BITS,STOP BITS,DUPLEX,PORT,SCRIPT,PROTOCOL,TERMINAL,'
          b'MODE,PASSWORD,META FILE,KBD FILE,NOTE FILE,LAST CALL,TOTAL CALLS\r\n')
put('fuzz_dircsv_csv', 'entries', header +
    b'1,NIGHTHAWK BBS,1-212-555-0101,9600,NONE,8,1,FULL,DEFAULT,NHAWK,ZMODEM,ANSI,MODEM,,,,NHAWK,11/03/94,212\r\n'
    b'3,"Quote ""me"", please",\'+1 212,?9,?200,255,0,HALF,COM8,,external protocol 1,?33,DIRECT,'
    b'\'=pw,\xe2\x98\xba,\xe2\x8c\x82,,00/00/00,-32768\r\n'
    b',"two\r\nlines",,115200,space,7,1,full,com1,,ext 3,vt 100,modem,,,,,,32767\r\n')
put('fuzz_dircsv_csv', 'spreadsheet', b'\xef\xbb\xbfname,Number,terminal\n"A",555,ADD 31\nB,"556",VT 52\n\n')
put('fuzz_dircsv_csv', 'codes', b'LETTER,CODE\r\nA,ATDT\r\nB,"ATDT9,"\r\nj,ATZ\r\n,\'-x\r\n')
put('fuzz_dircsv_csv', 'directory', read('KESTRL.DIR')[:250 + 114 * 8])
put('fuzz_dircsv_csv', 'faults', b'ENTRY,NAME,COLOUR\r\n0,x\r\n201,y\r\n1,"open\r\n1,a,b,c\r\n"shut"x,\r\n')
put('fuzz_command_tail', 'quotes', b'\x28' + b'"two words" "C:\\DL\\\\" a\\"b "" \\\\\\"x\tC:\\DL\\ y' +
    b"DSZ.COM x;touch P1 it's $(x)")
