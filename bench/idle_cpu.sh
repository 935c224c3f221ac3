#!/bin/sh
# The board screen left alone in a window: the whole process's CPU time over 30 s once the loading
# screen is over, as a percentage of one core, under a virtual X display. Prints each run and the
# median. Usage: bench/idle_cpu.sh MERGEUP_BINARY [RUNS]
set -eu
[ $# -ge 1 ] || { echo "usage: $0 MERGEUP_BINARY [RUNS]" >&2; exit 2; }
if [ -z "${IDLE_CPU_UNDER_X:-}" ]; then
    IDLE_CPU_UNDER_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
bin=$1
runs=${2:-3}
loading=20  # seconds: the loading screen and the board screen's entrance are over
idle=30

# utime + stime of every thread of the process, in clock ticks.
ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "[{\"wait\": $((loading + idle + 10))}]" > "$work/idle.json"
hz=$(getconf CLK_TCK)
for run in $(seq "$runs"); do
    rm -rf "$work/data"
    "$bin" --data-dir "$work/data" --seed 1 --script "$work/idle.json" >/dev/null 2>&1 &
    pid=$!
    sleep "$loading"
    start=$(ticks "$pid")
    sleep "$idle"
    end=$(ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v t="$((end - start))" -v hz="$hz" -v s="$idle" -v r="$run" \
        'BEGIN { printf "run %d: %.1f %% of one core\n", r, 100 * t / (hz * s) }'
done | tee "$work/runs"
sort -t: -k2 -n "$work/runs" | awk -F': ' '{ v[NR] = $2 } END { print "idle board screen, median: " v[int((NR + 1) / 2)] }'
