#!/usr/bin/env python3
"""hostile_recording.py OUT [CHUNKS]: a recording whose every checksum holds, with CHUNKS chunks
(1 by default) that each declare 64 MiB of one repeated item, a few hundred bytes once packed."""
import struct
import sys
import zlib


def varint(value):
    out = bytearray()
    while value >= 0x80:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    out.append(value)
    return bytes(out)


def section(tag, payload):
    head = tag + struct.pack("<I", len(payload))
    return head + struct.pack("<I", zlib.crc32(head)) + payload + struct.pack("<I", zlib.crc32(payload))


def main(out, chunks=1):
    start = section(b"S", varint(4) + varint(0) + varint(2 * 1766389200))
    # The one-byte item "not minimised", over and over.
    chunk = section(b"C", varint(1 << 26) + zlib.compress(b"\x03" * (1 << 26), 9))
    with open(out, "wb") as file:
        file.write(b"\x89CVREC\r\n" + struct.pack("<H", 1) + start + chunk * int(chunks))


if __name__ == "__main__":
    main(*sys.argv[1:])
