#!/bin/sh
# Takes the screening window's screenshots in docs/ as a user sees them under
# a window manager, at the window's own size on a 1024×768 screen: the empty
# window, a finished screen of a generated register of a million readings
# (every judged mark listed) with a row selected and its evidence, the chart
# of its field, and a message. Run from the top of the worktree after
# `make build`, on a virtual display:
#
#   xvfb-run -a -s '-screen 0 1024x768x24' docs/screen-window-screenshot.sh
#
# Needs openbox, xdotool and ImageMagick (none of which the build needs).
# The figures come from the shipped tables in data/.
set -eu
build=${BUILD:-build}
program=$(pwd)/$build/screen_window/ruzov-izazizad-screen
docs=$(pwd)/docs
screen=$(mktemp --suffix=.png)
work=$(mktemp -d)
register="$work/export-1m.csv"
"$build/tools/generate-register" -n 1000000 --form mixed --groups --header --output csv > "$register"

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
# Nothing remembered from the user's own runs.
export XDG_CONFIG_HOME="$work/config"

# Starts the program in data/ with the arguments given and waits for its window.
start() {
    (cd data && exec "$program" "$@") &
    app=$!
    main=$(xdotool search --sync --name '登録商標の調査' | head -1)
    xdotool windowmove "$main" 0 0
    sleep 1
}

stop() {
    kill -TERM "$app"
    wait "$app" || true
}

# The window with its frame.
shoot() {
    import -window root "$screen"
    convert "$screen" -crop 1004x728+0+0 +repage "$docs/$1"
    echo "wrote docs/$1"
}

start
shoot screen-window-empty.png
stop

start --candidate ガッキー "$register"
# 表示: every judged mark, so that the chart shows the whole field.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+w Down
xdotool key --clearmodifiers ctrl+Return
sleep 15  # the screen ends
# To the table through the filter box, the first row selected.
xdotool key --clearmodifiers alt+l Tab Down Up
sleep 1
shoot screen-window-finished.png
xdotool key --clearmodifiers alt+d
sleep 1
shoot screen-window-chart.png
# A malformed code in the goods field, then Screen: the message says which.
xdotool key --clearmodifiers alt+g
xdotool type --delay 60 "25A1"
xdotool key Return
sleep 1
shoot screen-window-message.png
stop

kill "$wm"
rm -rf "$screen" "$work"
