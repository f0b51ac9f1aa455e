#!/bin/sh
# Takes docs/screen-report.png: the HTML report of `vorud screen` as a
# browser shows it, for two candidates and a refused one against a small
# export with marks of several readings and similar-group codes. Run from
# the top of the worktree after `make build`:
#
#   docs/screen-report-screenshot.sh
#
# Needs Debian's chromium (which the build does not need); it runs headless,
# without a display. The page itself is left in docs/screen-report.html.
set -eu
build=${BUILD:-build}
top=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Marks a practitioner would meet, among generated ones: 白梅 with three
# readings spread over the file, near readings in similar and other goods.
{
    printf '登録番号,称呼,類似群コード\r\n'
    printf 'T0000101,シラウメ,"25A01, 35K03"\r\n'
    printf 'T0000102,シラウネ,25A01\r\n'
    printf 'T0000103,サンジール,25A01;09A01\r\n'
    "$top/$build/tools/generate-register" --count 2000 --readings 3 --groups --output csv --seed 7
    printf 'T0000101,シロウメ,"25A01, 35K03"\r\n'
    printf 'T0000104,サンシーロ,25a01 42B02\r\n'
    printf 'T0000105,シラウミ,09G01\r\n'
    printf 'T0000101,ハクバイ,"25A01, 35K03"\r\n'
    printf 'T0000106,シロウメ,25A1;35K03\r\n'
} > "$work/trademarks.csv"
printf 'シラウメ\nサンシール\nABCDEFGHIJKL\n' > "$work/candidates.txt"
mkdir "$work/tables"
cp "$top/data/kesvoaiu.dat" "$top/data/kesvoabc.dat" "$work/tables/"

(cd "$work" && "$top/$build/cli/vorud" screen -C tables --fold --pad --header \
    --groups-column 類似群コード --group 25A01,35K03 --candidates candidates.txt --format html \
    trademarks.csv > "$top/docs/screen-report.html")
chromium --headless --disable-gpu --no-sandbox --hide-scrollbars --window-size=900,1250 \
    --screenshot="$top/docs/screen-report.png" "file://$top/docs/screen-report.html" 2>/dev/null
echo "wrote docs/screen-report.png"
