"""The explosion: a flash, then one cloud of puffs that swells, rolls, cools and thins out.

Every frame is the same scene at a later moment, which is what keeps the motion continuous.
"""

import numpy as np
from PIL import Image

from palette import RAMPS

FRAMES = 17
SIZE = 32
Y, X = np.mgrid[:SIZE, :SIZE] - (SIZE - 1) / 2

# The cloud's tones from cold to white-hot, and the flash's from its tips to its heart.
CLOUD = np.array(RAMPS["black"] + RAMPS["smoke"] + RAMPS["violet"][2:] + RAMPS["white"])
FLASH = np.array(RAMPS["red"][2:4] + RAMPS["yellow"][2:] + RAMPS["white"])

# Back to front: direction in degrees, distance from the middle, radius.
PUFFS = [
    (265, 9.2, 5.6), (318, 9.8, 5.0), (212, 9.6, 5.4), (8, 9.8, 5.3), (160, 10.2, 4.8),
    (60, 9.2, 5.4), (112, 9.8, 5.2), (290, 3.6, 6.0), (170, 4.0, 5.6), (50, 3.8, 5.8),
]

# Direction in degrees, speed, size.
DEBRIS = [(20, 1.0, 1.3), (95, 0.8, 1.0), (150, 1.1, 1.3), (215, 0.85, 1.1), (290, 1.05, 1.4)]


def offsets(degrees, distance):
    """How far right of and below the given point each pixel lies."""
    angle = np.radians(degrees)
    return X - distance * np.cos(angle), Y - distance * np.sin(angle)


def paint_flash(canvas, time):
    reach = np.interp(time, [0, 1, 2, 3, 5], [10, 12.8, 15, 16.2, 16.2])
    spikes = np.abs((np.arctan2(Y, X) * 9 / (2 * np.pi) + 0.2) % 1 - 0.5) * 2
    depth = 1 - np.hypot(X, Y) / (reach * (0.58 + 0.42 * spikes))
    tone = np.clip(depth * 10, 0, len(FLASH) - 1).astype(int)
    canvas[depth > 0] = FLASH[tone[depth > 0]]


def paint_cloud(canvas, time):
    spread = np.interp(time, [0, 2, 5, 8, 16], [0.1, 0.5, 0.95, 1, 1.12])
    girth = np.interp(time, [0, 2, 5, 7, 11, 14, 16], [0.2, 0.55, 1, 1.06, 1.04, 0.86, 0.6])
    heat = np.interp(time, [0, 5, 10, 11, 13, 15, 16], [9, 8.2, 7.4, 6.7, 4.4, 2.6, 1.4])
    for degrees, distance, radius in PUFFS:
        roll = time * (3 if distance > 5 else -7)
        across, down = np.array(offsets(degrees + roll, distance * spread)) / (radius * girth)
        inside = np.hypot(across, down) < 1
        shade = np.hypot(across + 0.35, down + 0.4) ** 2
        glow = 1 - np.hypot(X, Y) / 14
        tone = np.clip(heat + 0.6 + glow - 1.35 * shade, 1, len(CLOUD) - 1).round().astype(int)
        canvas[inside] = CLOUD[tone[inside]]


def paint_debris(canvas, time):
    for degrees, speed, size in DEBRIS:
        across, down = offsets(degrees, speed * (4.2 + 2.3 * time))
        chip = np.abs(across) + np.abs(down) < size * 1.4
        canvas[chip] = RAMPS["stone"][0]
        canvas[chip & (across + down < -0.6)] = RAMPS["stone"][2]


def frame(time):
    canvas = np.zeros((SIZE, SIZE, 3), np.uint8)
    if time <= 5:
        paint_flash(canvas, time)
    paint_cloud(canvas, time)
    if time < 5:
        paint_debris(canvas, time)
    return Image.fromarray(canvas)
