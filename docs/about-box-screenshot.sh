#!/bin/sh
# Takes the screenshots in docs/ as a user sees them under a window manager:
# the main window with a similar verdict, one of not similar and a Latin
# pair of eight letters, the about box beside the main window, the
# input-error box and the error box of a missing table. Run from the top of
# the worktree after `make build`, on a virtual display:
#
#   xvfb-run -a -s '-screen 0 1024x768x24' docs/about-box-screenshot.sh
#
# Needs openbox, xdotool and ImageMagick (none of which the build needs).
# The figures come from the shipped tables in data/.
set -eu
build=${BUILD:-build}
program=$(pwd)/$build/ui/ruzov-izazizad
docs=$(pwd)/docs
screen=$(mktemp --suffix=.png)
tables=$(mktemp -d)

openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# Starts the program in the directory given and waits for its main window.
start() {
    (cd "$1" && exec "$program") &
    app=$!
    main=$(xdotool search --sync --name 'Ruzov Izazizad for Win95' | head -1)
    sleep 1
}

stop() {
    kill -TERM "$app"
    wait "$app" || true
}

# Types a name into the focused field in place of its text. xdotool loses
# the first character it has to map to a key of its own, so a throwaway
# one goes first.
enter_name() {
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 60 "x$1"
    xdotool key Home Delete
}

# Judges two names from the keyboard: name, Enter, name, Enter, Enter. Up
# twice first goes back from the judge button to the first field.
judge() {
    xdotool windowactivate --sync "$main"
    xdotool key --clearmodifiers Up Up
    enter_name "$1"
    xdotool key Return
    enter_name "$2"
    xdotool key Return Return
}

# Saves the screen's part around the main window (with its frame).
shoot() {
    import -window root "$screen"
    convert "$screen" -crop "$2" +repage "$docs/$1"
    echo "wrote docs/$1"
}

start data
judge 'ｶﾛｰﾗ' 'ｶﾛｰﾅ'
sleep 4  # the blinking ends lit
shoot window-similar.png 330x275+333+172
judge 'ﾄﾖﾀ' 'ﾄﾖﾏ'
sleep 4
shoot window-not-similar.png 330x275+333+172
judge 'ABCDEFGH' 'ABCDEFGH'
sleep 4
shoot window-latin-eight-letters.png 330x275+333+172

# Help > Version information, from the keyboard. The box opens over the
# main window; beside it both show whole.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+h a
about=$(xdotool search --sync --name 'ﾊﾞｰｼﾞｮﾝ情報' | head -1)
xdotool windowmove "$about" 680 182
sleep 1
shoot about-box.png 590x275+333+172
xdotool windowactivate --sync "$about" key Return

# Names of unequal length are refused in the input-error box.
judge 'ｱｲｳ' 'ｱｲ'
xdotool search --sync --name '入力エラー' >/dev/null
sleep 1
shoot input-error-box.png 420x300+300+160
xdotool key Return
stop

# Without its tables the judgement fails in the error box.
start "$tables"
judge 'ABC' 'ABD'
sleep 1
shoot error-box.png 420x300+300+160
xdotool key Return
stop

kill "$wm"
rm -rf "$screen" "$tables"
