"""The game's colours, as palette.txt lists them."""

from pathlib import Path

RAMPS = {}  # name -> its (red, green, blue) tones, darkest first
BY_LETTER = {}

for line in Path(__file__).with_suffix(".txt").read_text().splitlines():
    if line and not line.startswith(";"):
        name, letters, *tones = line.split()
        RAMPS[name] = [tuple(bytes.fromhex(tone)) for tone in tones]
        BY_LETTER.update(zip(letters, RAMPS[name], strict=True))
