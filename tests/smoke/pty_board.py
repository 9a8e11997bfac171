#!/usr/bin/env python3
"""A pretend CircuitPython board for the smoke tests: a pseudo-terminal whose slave is linked at
argv[1]; whenever code.py in the drive folder argv[2] is written, the board "reloads" and prints
what a board prints, half a second later. Lines the program sends are echoed back. Runs until it
is killed."""
import os
import select
import sys
import time
import tty

link, drive = sys.argv[1], sys.argv[2]
master, slave = os.openpty()
tty.setraw(master)
tty.setraw(slave)
if os.path.lexists(link):
    os.unlink(link)
os.symlink(os.ttyname(slave), link)
# A board's port is held by nobody until the program opens it: the program refuses a port that
# another process has open. The slave stays while the master is open.
os.close(slave)

code = os.path.join(drive, "code.py")
seen = None
due = None
while True:
    try:
        stamp = os.stat(code).st_mtime_ns
    except FileNotFoundError:
        stamp = None
    if stamp != seen:
        seen = stamp
        if stamp is not None:
            due = time.monotonic() + 0.5
    if due is not None and time.monotonic() >= due:
        due = None
        os.write(master, b"\r\ncode.py output:\r\nhello from the board\r\n\r\n"
                         b"Code done running.\r\n")
    ready, _, _ = select.select([master], [], [], 0.05)
    if ready:
        try:
            data = os.read(master, 4096)
        except OSError:
            # Nobody has the slave open (the program has not opened it, or closed it again).
            data = b""
            time.sleep(0.05)
        if data:
            os.write(master, data)
