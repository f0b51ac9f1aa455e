#!/bin/sh
# Takes docs/about-box.png: the about box beside the main window, as a user
# sees them under a window manager. Run from the top of the worktree after
# `make build`, on a virtual display:
#
#   xvfb-run -a -s '-screen 0 1024x768x24' docs/about-box-screenshot.sh
#
# Needs openbox, xdotool and ImageMagick (none of which the build needs).
set -eu
build=${BUILD:-build}
program=$(pwd)/$build/ui/ruzov-izazizad
shot=$(pwd)/docs/about-box.png
screen=$(mktemp --suffix=.png)

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
(cd data && exec "$program") &
app=$!
main=$(xdotool search --sync --name 'Ruzov Izazizad for Win95' | head -1)
sleep 1
# Help > Version information, from the keyboard.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+h a
about=$(xdotool search --sync --name 'ﾊﾞｰｼﾞｮﾝ情報' | head -1)
# The box opens over the main window; beside it both show whole.
xdotool windowmove "$about" 680 182
sleep 1
import -window root "$screen"
kill -TERM "$app"
wait "$app" || true
kill "$wm"
convert "$screen" -crop 590x275+333+172 +repage "$shot"
rm -f "$screen"
echo "wrote $shot"
