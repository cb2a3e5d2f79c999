#!/bin/sh
# Heron, a sample batch transfer protocol for trying protmenu: it only says what it was asked to do.
echo "HERON: would transfer with the options: $*"
