#!/usr/bin/env python3
"""Checks one maze cell on screen against the picture drawn at one pixel per pixel, scaled by
the rule for a screen's ratio: a device pixel that lies wholly inside one art pixel shows that
pixel exactly; one that straddles an edge shows a blend, each channel between the art pixels
it covers.

usage: sharp_cell.py SCREEN.png ART.png RATIO CLIENT_X CLIENT_Y COL ROW
(CLIENT_X, CLIENT_Y: the client area's origin on the screen, in device pixels; COL, ROW from 1)
"""
import math
import subprocess
import sys


def read_picture(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout
    width, height = (int(v) for v in size.split())
    pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return width, height, lambda x, y: tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3])


def main():
    screen_path, art_path, ratio, client_x, client_y, col, row = sys.argv[1:8]
    ratio = float(ratio)
    client_x, client_y, col, row = int(client_x), int(client_y), int(col), int(row)
    _, _, screen = read_picture(screen_path)
    art_width, art_height, art = read_picture(art_path)
    left, top = (col - 1) * 32, (row - 1) * 32
    first_x, last_x = math.ceil(left * ratio), math.floor((left + 32) * ratio)
    first_y, last_y = math.ceil(top * ratio), math.floor((top + 32) * ratio)
    exact = blended = 0
    for dy in range(first_y, last_y):
        for dx in range(first_x, last_x):
            x0, x1 = math.floor(dx / ratio), min(art_width - 1, math.ceil((dx + 1) / ratio) - 1)
            y0, y1 = math.floor(dy / ratio), min(art_height - 1, math.ceil((dy + 1) / ratio) - 1)
            shown = screen(client_x + dx, client_y + dy)
            covered = [art(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)]
            if len(covered) == 1:
                if shown != covered[0]:
                    sys.exit(f"device pixel {dx},{dy} shows {shown}, the art pixel {x0},{y0} is {covered[0]}")
                exact += 1
                continue
            for channel in range(3):
                low = min(c[channel] for c in covered)
                high = max(c[channel] for c in covered)
                if not low <= shown[channel] <= high:
                    sys.exit(f"device pixel {dx},{dy} shows {shown}, outside the art pixels {covered}")
            blended += 1
    if exact == 0:
        sys.exit("no device pixel lies wholly inside an art pixel")
    print(f"{exact} device pixels exact, {blended} blended within their art pixels")


main()
