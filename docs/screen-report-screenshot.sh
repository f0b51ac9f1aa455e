#!/bin/sh
# Takes docs/screen-report.png: the HTML report of `vorud screen` as a
# browser shows it. Run from the top of the worktree after `make build`:
#
#   docs/screen-report-screenshot.sh
#
# Needs Debian's chromium (which the build does not need); it runs headless
# and needs no display. The report itself lands in docs/screen-report.html.
set -eu
build=${BUILD:-build}
vorud=$(pwd)/$build/cli/vorud
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/generate-register" --count 20000 --readings 3 --groups --header --output csv \
    > "$work/trademarks.csv"
printf 'サンシール\nガッキー\nABCDEFGHIJKL\n' > "$work/candidates.txt"
(cd "$work" && "$vorud" screen -C "$(pwd | sed 's,.*,&,')" --fold --pad --header --groups-column 類似群コード \
    --group 25A01,35K03,09A01 --candidates candidates.txt --format html trademarks.csv) \
    > docs/screen-report.html
