#!/usr/bin/env python3
"""Writes a save file: one string record holding a JSON text, as the game writes its saves.

Usage: save_record.py PATH JSON_TEXT   (the folder is made; the text is taken as it is, valid or not)
"""
import os
import sys


def write_save_record(path, text):
    data = text.encode()
    # The string's length, seven bits a byte, lowest first.
    n, prefix = len(data), b''
    while True:
        prefix += bytes([(n & 0x7f) | (0x80 if n >> 7 else 0)])
        n >>= 7
        if not n:
            break
    os.makedirs(os.path.dirname(path), exist_ok=True)
    header = b'\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00'
    with open(path, 'wb') as out:
        out.write(header + b'\x06\x01\x00\x00\x00' + prefix + data + b'\x0b')


if __name__ == '__main__':
    write_save_record(sys.argv[1], sys.argv[2])
