# SPDX-License-Identifier: GPL-3.0-or-later
# Orca runs this from its settings' folder as it starts. Its debug log is written through a
# buffer: line by line, the test reads each step's speech as soon as Orca has spoken it.
from orca import debug

if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
