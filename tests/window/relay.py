"""A second way into a desktop's X server, on which SDL's wake-up messages arrive late.

A busy machine does that once in a while; the relay does it every time. SDL sends its wake-ups on a
connection that carries hardly anything else, and that is how the relay knows them.
"""

import contextlib
import socket
import socketserver
import struct
import threading
import time

DELAY = 0.15  # seconds
QUIET_CONNECTION = 2000  # bytes; the connection that draws has sent more before it sends an event
SEND_EVENT = 25  # the request's opcode
PORT_OF_DISPLAY_0 = 6000


@contextlib.contextmanager
def late_wake_ups(display):
    """Gives the name of a display that leads to this one."""
    with socketserver.ThreadingTCPServer(("127.0.0.1", 0), Connection) as relay:
        relay.daemon_threads = True
        relay.x_server = f"\0/tmp/.X11-unix/X{display.lstrip(':')}"
        threading.Thread(target=relay.serve_forever, daemon=True).start()
        try:
            host, port = relay.server_address
            yield f"{host}:{port - PORT_OF_DISPLAY_0}"
        finally:
            relay.shutdown()


class Connection(socketserver.StreamRequestHandler):
    """Joins one of the program's connections to the X server, until either hangs up."""

    disable_nagle_algorithm = True

    def handle(self):
        with socket.socket(socket.AF_UNIX) as x_server:
            x_server.connect(self.server.x_server)
            answers = threading.Thread(target=self.pass_answers, args=[x_server], daemon=True)
            answers.start()
            self.pass_requests(x_server)
            answers.join()

    def pass_requests(self, x_server):
        sent = 0
        with contextlib.suppress(EOFError, ConnectionError):
            for request in self.requests():
                if request[0] == SEND_EVENT and sent < QUIET_CONNECTION:
                    time.sleep(DELAY)
                x_server.sendall(request)
                sent += len(request)
        hang_up(x_server)

    def pass_answers(self, x_server):
        with contextlib.suppress(ConnectionError):
            while answers := x_server.recv(65536):
                self.connection.sendall(answers)
        hang_up(self.connection)

    def requests(self):
        """The program's greeting, and then its requests one by one."""
        head = self.read(12)
        yield head + self.read(sum(size + -size % 4 for size in struct.unpack("=6xHH2x", head)))
        while True:
            head = self.read(4)
            (words,) = struct.unpack("=2xH", head)
            if words == 0:  # too long for 16 bits
                head += self.read(4)
                (words,) = struct.unpack("=4xI", head)
            yield head + self.read(4 * words - len(head))

    def read(self, size):
        data = self.rfile.read(size)
        if len(data) < size:
            raise EOFError
        return data


def hang_up(connection):
    with contextlib.suppress(OSError):  # the other end may have been quicker
        connection.shutdown(socket.SHUT_RDWR)
