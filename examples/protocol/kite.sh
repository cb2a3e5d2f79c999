#!/bin/sh
# Kite, a sample file transfer protocol for trying protmenu: it only says what it was asked to do.
echo "KITE: would transfer with the options: $*"
