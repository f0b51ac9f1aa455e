# What the benchmark scripts share: sourced, never run. Needs $root, $build,
# $work and $runs set by the script.

# The tables: data/'s when it holds them, or those in $RUZOV_TABLE_DIR,
# otherwise sample tables laid out like real ones. Sets $tables.
choose_tables() {
    tables=${RUZOV_TABLE_DIR:-}
    if [ -z "$tables" ] && [ -f "$root/data/kesvoaiu.dat" ] && [ -f "$root/data/kesvoabc.dat" ]; then
        tables=$root/data
    fi
    if [ -z "$tables" ]; then
        tables=$work/tables
        mkdir -p "$tables"
        "$build/bench/write-sample-tables" "$tables"
        echo "tables: sample tables"
    else
        echo "tables: $tables"
    fi
}

# The median wall time in seconds of $runs runs of a command.
median_seconds() {
    local times=() start end
    for _ in $(seq "$runs"); do
        start=$(date +%s.%N)
        "$@" > /dev/null 2>&1
        end=$(date +%s.%N)
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}
