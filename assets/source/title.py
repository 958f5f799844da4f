"""The title screen's pictures, rendered from the vector drawings in drawings/."""

import io
import re
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

from palette import RAMPS

DRAWINGS = Path(__file__).parent / "drawings"
OVERSAMPLING = 4  # the stone filter is jagged at natural size


def with_colours(svg):
    """rsvg-convert knows no CSS variables, so the palette's tones are written in."""

    def tone(variable):
        return "#" + bytes(RAMPS[variable[1]][int(variable[2])]).hex()

    return re.sub(r"var\(--(\w+)-(\d)\)", tone, svg)


def drawing(name):
    """The drawing at its natural size, on black."""
    with tempfile.TemporaryDirectory() as folder:
        for source in [DRAWINGS / f"{name}.svg", *DRAWINGS.glob("parts/*.svg")]:
            copy = folder / source.relative_to(DRAWINGS)
            copy.parent.mkdir(exist_ok=True)
            copy.write_text(with_colours(source.read_text("utf-8")), "utf-8")
        png = subprocess.check_output(
            ["rsvg-convert", f"--zoom={OVERSAMPLING}", "--background-color=black", f"{name}.svg"],
            cwd=folder,
        )
    return Image.open(io.BytesIO(png)).convert("RGB").reduce(OVERSAMPLING)
