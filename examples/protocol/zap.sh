#!/bin/sh
# Zap, a sample file transfer protocol for trying protmenu: it only says what it was asked to do.
echo "ZAP: would transfer with the options: $*"
