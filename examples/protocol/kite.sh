#!/bin/sh
# Kite, a sample file transfer protocol for trying protmenu. It only says what it was asked to
# do, then holds the screen until Enter, as a real transfer holds it until it is done.
echo "KITE: would transfer with the options: $*"
printf 'Press Enter to go back to the menu. '
read -r reply
