#!/usr/bin/env python3
"""Changes one byte of a replay's input part and seals the file again, as a
cheater who knows the format would: the first held-buttons value in a frame
record gets another direction. Usage: replayTamper.py IN OUT"""
import sys

FNV_BASIS, FNV_PRIME = 0xcbf29ce484222325, 0x100000001b3


def fnv(data):
    h = FNV_BASIS
    for b in data:
        h = ((h ^ b) * FNV_PRIME) & 0xffffffffffffffff
    return h


def varint(data, at):
    value, shift = 0, 0
    while True:
        b = data[at]
        at += 1
        value |= (b & 0x7f) << shift
        shift += 7
        if b < 0x80:
            return value, at


def text(data, at):
    n, at = varint(data, at)
    return at + n


def main():
    data = bytearray(open(sys.argv[1], 'rb').read())
    at = 18  # magic, version, length twice
    at = text(data, at) + 8          # game version, content hash
    _, at = varint(data, at)         # campaign
    at += 8                          # seed
    _, at = varint(data, at)         # speed
    count, at = varint(data, at)
    for _ in range(count):
        at = text(data, at)
        _, at = varint(data, at)
    while True:
        tag = data[at]
        at += 1
        if tag < 0x80:
            if tag & 1:
                held, nxt = varint(data, at)
                if held:
                    data[at] ^= 0x02  # the down key too
                    break
                at = nxt
            for bit in (2, 4):
                if tag & bit:
                    _, at = varint(data, at)
            if tag & 8:
                at += 1
            for bit in (16, 32):
                if tag & bit:
                    _, at = varint(data, at)
                    _, at = varint(data, at)
        elif tag == 0xf0:
            _, at = varint(data, at)
        elif tag == 0xf1:
            at += 8
        elif tag == 0xf2:
            sys.exit("no held buttons to change")
    data[-8:] = fnv(data[:-8]).to_bytes(8, 'little')
    open(sys.argv[2], 'wb').write(data)


main()
