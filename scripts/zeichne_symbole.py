#!/usr/bin/env python3
"""Draws the program's own toolbar icons that are read from the support
folder: searchfind, leftarrow_red, rightarrow_red and common_kal (the
calendar of the date buttons), each as a 16- and a 22-pixel PNG. Plain Python (zlib), no image library needed.

    scripts/zeichne_symbole.py [target folder, default: support]
"""
import math
import os
import struct
import sys
import zlib

UEBERABTASTUNG = 4


def png(pfad, breite, hoehe, pixel):
    """pixel: list of rows of (r, g, b, a) tuples."""
    roh = b"".join(b"\x00" + bytes(c for p in zeile for c in p) for zeile in pixel)

    def block(art, daten):
        return (struct.pack(">I", len(daten)) + art + daten +
                struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF))

    kopf = struct.pack(">IIBBBBB", breite, hoehe, 8, 6, 0, 0, 0)
    with open(pfad, "wb") as datei:
        datei.write(b"\x89PNG\r\n\x1a\n" + block(b"IHDR", kopf) +
                    block(b"IDAT", zlib.compress(roh, 9)) + block(b"IEND", b""))


def zeichne(groesse, formen):
    """formen: list of (test(x, y) in unit coordinates 0..1, colour)."""
    zeilen = []
    n = UEBERABTASTUNG
    for py in range(groesse):
        zeile = []
        for px in range(groesse):
            summe = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / groesse
                    y = (py + (sy + 0.5) / n) / groesse
                    for test, farbe in reversed(formen):
                        if test(x, y):
                            for i in range(3):
                                summe[i] += farbe[i]
                            summe[3] += 255
                            break
            treffer = summe[3] / 255
            if treffer == 0:
                zeile.append((0, 0, 0, 0))
            else:
                zeile.append(tuple(int(round(summe[i] / treffer)) for i in range(3)) +
                             (int(round(summe[3] / (n * n))),))
        zeilen.append(zeile)
    return zeilen


def im_dreieck(ax, ay, bx, by, cx, cy):
    def test(x, y):
        d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
        d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
        d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return test


def im_rechteck(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def pfeil(nach_rechts):
    rot, rand = (214, 32, 32), (120, 10, 10)
    def spiegel(test):
        return test if nach_rechts else (lambda x, y: test(1.0 - x, y))
    # Outline first, then the red body inside it.
    return [
        (spiegel(im_rechteck(0.06, 0.32, 0.58, 0.68)), rand),
        (spiegel(im_dreieck(0.46, 0.08, 0.98, 0.5, 0.46, 0.92)), rand),
        (spiegel(im_rechteck(0.12, 0.39, 0.62, 0.61)), rot),
        (spiegel(im_dreieck(0.52, 0.21, 0.87, 0.5, 0.52, 0.79)), rot),
    ]


def lupe():
    mx, my, r = 0.40, 0.40, 0.30
    def ring(x, y):
        d = math.hypot(x - mx, y - my)
        return r - 0.09 <= d <= r
    def glas(x, y):
        return math.hypot(x - mx, y - my) < r - 0.09
    def griff(x, y):
        # A bar from the ring's lower right towards the corner.
        ux, uy = x - 0.60, y - 0.60
        laenge = (ux + uy) / math.sqrt(2)
        quer = abs(ux - uy) / math.sqrt(2)
        return -0.02 <= laenge <= 0.48 and quer <= 0.085
    return [
        (glas, (205, 228, 247)),
        (griff, (90, 60, 30)),
        (ring, (40, 40, 48)),
    ]


def kalender():
    rand, blatt, kopf, tag = (60, 60, 70), (255, 255, 255), (200, 40, 40), (120, 120, 130)
    formen = [
        (im_rechteck(0.06, 0.12, 0.94, 0.94), rand),
        (im_rechteck(0.12, 0.18, 0.88, 0.88), blatt),
        (im_rechteck(0.12, 0.18, 0.88, 0.38), kopf),
        (im_rechteck(0.26, 0.02, 0.36, 0.26), rand),
        (im_rechteck(0.64, 0.02, 0.74, 0.26), rand),
    ]
    # Three rows of three days.
    for zeile in range(3):
        for spalte in range(3):
            x0 = 0.18 + spalte * 0.24
            y0 = 0.46 + zeile * 0.14
            formen.append((im_rechteck(x0, y0, x0 + 0.16, y0 + 0.09), tag))
    return formen


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "support")
    symbole = {"leftarrow_red": pfeil(False), "rightarrow_red": pfeil(True), "searchfind": lupe(),
                "common_kal": kalender()}
    for name, formen in symbole.items():
        for groesse in (16, 22):
            pfad = os.path.join(ziel, "%s_%d.png" % (name, groesse))
            png(pfad, groesse, groesse, zeichne(groesse, formen))
            print(pfad)


if __name__ == "__main__":
    main()
