"""The board's sprites, put together from the pixel grids in sprites/."""

from pathlib import Path

from PIL import Image, ImageOps

from palette import BY_LETTER

SPRITES = Path(__file__).parent / "sprites"
CELL_WIDTH, CELL_HEIGHT = 37, 32
DECK_ROW = 18  # where a load rests on the flat car


def sprite(name):
    """A grid of palette letters as a picture; its dots are see-through."""
    rows = (SPRITES / f"{name}.txt").read_text().split()
    picture = Image.new("RGBA", (len(rows[0]), len(rows)))
    picture.putdata([(*BY_LETTER[letter], 0 if letter == "." else 255) for letter in "".join(rows)])
    return picture


def cell(picture):
    """The picture in the middle of a black cell."""
    result = Image.new("RGB", (CELL_WIDTH, CELL_HEIGHT))
    corner = (CELL_WIDTH - picture.width) // 2, (CELL_HEIGHT - picture.height) // 2
    result.paste(picture, corner, picture)
    return result


def item(kind):
    return cell(sprite(kind))


def wagon(kind):
    result = cell(sprite("flat-car"))
    load = sprite(f"{kind}-load")
    result.paste(load, ((CELL_WIDTH - load.width) // 2, DECK_ROW - load.height), load)
    return result


def locomotives():
    """The locomotive by the way it faces. A cell is wider than tall, so the short one climbs."""
    right = cell(sprite("locomotive"))
    up = cell(sprite("locomotive-short").transpose(Image.Transpose.ROTATE_90))
    return {"right": right, "left": ImageOps.mirror(right), "up": up, "down": ImageOps.flip(up)}
