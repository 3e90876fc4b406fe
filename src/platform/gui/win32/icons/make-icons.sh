#!/usr/bin/env bash
# Draws the pictures again for both toolkits: the PNGs in ../../qt/icons,
# and here the application icon and the toolbar strips (all eleven pictures
# side by side, one 32-bit bitmap with alpha per size). Run by hand after a
# picture changes; the results are committed. Needs Qt 6's development files
# and ImageMagick's `convert`.
set -euo pipefail
cd "$(dirname "$0")"
pictures=../../qt/icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -fPIC "$pictures/DrawIcons.cpp" $(pkg-config --cflags --libs Qt6Gui) \
  -o "$work/draw-icons"
QT_QPA_PLATFORM=offscreen "$work/draw-icons" "$pictures" "$work"
convert "$pictures"/app-icon-{16,24,32,40,48,64,96,128}.png app-icon.ico
for size in 24 36 48; do
  convert "$work/toolbar-$size.png" -define bmp:format=bmp3 -define bmp3:alpha=true \
    "toolbar-$size.bmp"
done
