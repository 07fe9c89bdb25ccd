#!/usr/bin/env python3
"""Writes the demo products' pictures: one JPEG per product and colour, <code><colour>.JPG, a
square of the colour, into the folder given (the program folder's Image/Products)."""
import os
import struct
import sys

PRODUCTS = ["A26001", "A26002", "B26001", "C26001", "A25009"] + ["K26%03d" % i for i in range(1, 96)]
COLOURS = {"01": (30, 30, 30), "02": (240, 240, 240), "03": (200, 30, 40)}
SIZE = 96  # pixels, a multiple of 8


def segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def huffman_table(table_class, table_id, lengths):
    """lengths: symbol -> code length. Answers the DHT payload and symbol -> (code, length)."""
    counts = [0] * 16
    ordered = sorted(lengths.items(), key=lambda item: (item[1], item[0]))
    for _, length in ordered:
        counts[length - 1] += 1
    codes, code, previous = {}, 0, ordered[0][1]
    for symbol, length in ordered:
        code <<= length - previous
        previous = length
        codes[symbol] = (code, length)
        code += 1
    payload = bytes([table_class << 4 | table_id]) + bytes(counts) + bytes(s for s, _ in ordered)
    return payload, codes


class Bits:
    def __init__(self):
        self.out, self.value, self.count = bytearray(), 0, 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.value = self.value << 1 | (value >> i) & 1
            self.count += 1
            if self.count == 8:
                self.out.append(self.value)
                if self.value == 0xFF:
                    self.out.append(0)
                self.value, self.count = 0, 0

    def flush(self):
        if self.count:
            self.put((1 << (8 - self.count)) - 1, 8 - self.count)
        return bytes(self.out)


def flat_jpeg(rgb):
    r, g, b = rgb
    levels = [0.299 * r + 0.587 * g + 0.114 * b,
              128 - 0.168736 * r - 0.331264 * g + 0.5 * b,
              128 + 0.5 * r - 0.418688 * g - 0.081312 * b]
    # A flat block has only its DC coefficient: 8 times the level-shifted value (quantiser 1).
    dcs = [max(-1023, min(1023, round(8 * (level - 128)))) for level in levels]
    dc_payload, dc_codes = huffman_table(0, 0, {category: 4 for category in range(12)})
    ac_payload, ac_codes = huffman_table(1, 0, {0x00: 1})
    bits = Bits()
    blocks = (SIZE // 8) ** 2
    previous = [0, 0, 0]
    for _ in range(blocks):
        for c in range(3):
            diff = dcs[c] - previous[c]
            previous[c] = dcs[c]
            category = abs(diff).bit_length()
            bits.put(*dc_codes[category])
            if category:
                bits.put(diff if diff > 0 else diff + (1 << category) - 1, category)
            bits.put(*ac_codes[0x00])
    frame = struct.pack(">BHHB", 8, SIZE, SIZE, 3) + b"".join(bytes([c + 1, 0x11, 0]) for c in range(3))
    scan = bytes([3]) + b"".join(bytes([c + 1, 0x00]) for c in range(3)) + bytes([0, 63, 0])
    return (b"\xff\xd8"
            + segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
            + segment(0xDB, bytes([0]) + bytes([1] * 64))
            + segment(0xC0, frame)
            + segment(0xC4, dc_payload + ac_payload)
            + segment(0xDA, scan)
            + bits.flush()
            + b"\xff\xd9")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: product-pictures.py FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    pictures = {code: flat_jpeg(rgb) for code, rgb in COLOURS.items()}
    for product in PRODUCTS:
        for colour, data in pictures.items():
            with open(os.path.join(folder, product + colour + ".JPG"), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
