"""The kinds of picture file that the game loads."""

import numpy as np
from PIL import Image

FRINGE = 48  # half the brightness of the title's outline


def indexed(picture):
    """The picture with a full palette of 256 colours, of which colour 0 is pure black."""
    picture = picture.convert("RGB")
    reduced = picture.quantize(255, Image.Quantize.MAXCOVERAGE, kmeans=20)
    lit = np.asarray(picture).any(axis=2)
    result = Image.fromarray((np.asarray(reduced) + 1) * lit)
    result.putpalette((bytes(3) + bytes(reduced.getpalette()[: 255 * 3])).ljust(256 * 3, b"\0"))
    return result


def save_bmp_24(picture, path):
    picture.convert("RGB").save(path)


def save_bmp_256(picture, path):
    indexed(picture).save(path)


def save_gif_87a(picture, path):
    indexed(picture).save(path, interlace=False, optimize=False)


def save_gif_89a(picture, path):
    """Black is transparent, and so is the near-black fringe that smoothing leaves on an edge."""
    pixels = np.asarray(picture)
    cut_out = Image.fromarray(pixels * (pixels.max(axis=2, keepdims=True) >= FRINGE))
    indexed(cut_out).save(path, interlace=False, optimize=False, transparency=0)
