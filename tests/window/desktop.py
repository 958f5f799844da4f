"""A private X desktop on which a program can be run, typed at and looked at."""

import contextlib
import mmap
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1024, 768
PATIENCE = 60  # seconds; only a failure waits this long


def wait_for(what, condition, pause=0.02):
    """Returns the condition's first true value."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(pause)
    return value


class Desktop(contextlib.ExitStack):
    """Xvfb on a free display, with openbox. Leaving the `with` ends all that was started."""

    def __enter__(self):
        for ending in (signal.SIGTERM, signal.SIGHUP):  # clean up when told to stop, too
            signal.signal(ending, lambda *_: sys.exit(1))
        try:
            self.folder = Path(self.enter_context(tempfile.TemporaryDirectory()))
            # Nothing of the user's own desktop gets through: no display, no settings.
            self.environment = {"PATH": os.environ["PATH"], "HOME": self.folder, "LANG": "C.UTF-8"}
            # An SDL that looks for Wayland first complains if it has no folder to look in.
            self.environment["XDG_RUNTIME_DIR"] = self.folder
            self._start_server()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise
        return self

    def _start_server(self):
        server = self.start(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
             "-fbdir", self.folder, "-nocursor", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = f":{int(server.stdout.readline())}"
        with open(self.folder / "Xvfb_screen0", "r+b") as file:
            self._screen = mmap.mmap(file.fileno(), 0)
        self._first_pixel = len(self._screen) - WIDTH * HEIGHT * 4

    def _start_window_manager(self):
        self.start(["openbox", "--startup", "touch ready"], cwd=self.folder,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager", (self.folder / "ready").exists)
        self.xdotool("mousemove", 0, 0)

    def start(self, command, display=None, **options):
        environment = self.environment | ({"DISPLAY": display} if display else {})
        process = self.enter_context(subprocess.Popen(command, env=environment, **options))
        self.callback(self._stop, process)
        return process

    @staticmethod
    def _stop(process):
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()

    def output_of(self, *command):
        return subprocess.run([str(word) for word in command], env=self.environment,
                              capture_output=True, encoding="utf-8").stdout.strip()

    def xdotool(self, *words):
        return self.output_of("xdotool", *words)

    def press(self, *keys):
        self.xdotool("key", *keys)

    def window_with_focus(self, caption):
        """Waits until the window with that caption has the keyboard."""
        def focused():
            number = self.xdotool("getwindowfocus")
            return number if number and self.xdotool("getwindowname", number) == caption else None
        return Window(self, wait_for(f"the window {caption} to have the focus", focused))

    def pixels(self, left, top, width, height):
        """Row by row, three bytes to a pixel: blue, green, red."""
        starts = (self._first_pixel + 4 * (row * WIDTH + left) for row in range(top, top + height))
        pixels = bytearray().join(self._screen[start:start + 4 * width] for start in starts)
        del pixels[3::4]
        return bytes(pixels)

    def smudge(self, left, top):
        """Whitens a pixel behind the server's back; it stays until something is drawn there."""
        start = self._first_pixel + 4 * (top * WIDTH + left)
        self._screen[start:start + 3] = b"\xff\xff\xff"


class Window:
    """A window's client area."""

    def __init__(self, desktop, number):
        self.desktop, self.number = desktop, number
        lines = desktop.output_of("xwininfo", "-id", number).splitlines()
        facts = dict(line.strip().split(":", 1) for line in lines if ":" in line)
        self.left, self.top, self.width, self.height = (
            int(facts[name])
            for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def pixels(self, left, top, width, height):
        return self.desktop.pixels(self.left + left, self.top + top, width, height)

    def has_colour(self, red, green, blue, area):
        pixels = self.pixels(*area)
        return (blue, green, red) in struct.iter_unpack("BBB", pixels)
