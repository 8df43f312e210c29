#!/usr/bin/env bash
# Runs every benchmark and prints the tables of docs/performance.md.
#
#   scripts/bench.sh [--runs N] [--filter REGEX] [--window]
#
# Builds Release in build-bench/ (tests off), runs bench_engine, bench_game and
# bench_process headless, each time figure the median of N runs (default 5;
# memory is measured once), keeps the JSON in build-bench/results/, and prints
# the tables with each goal checked. Builds use at most 8 jobs (PELLIX_JOBS).
# --window runs the game in a real X window instead (bench_process's window/
# benchmarks: software renderer on one core and OpenGL, 1280x720 and
# 1920x1080), on an Xvfb display of its own (PELLIX_BENCH_DISPLAY=:N uses
# that display instead).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=5
filter=.
window=0
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --filter) filter=$2; shift 2 ;;
    --window) window=1; shift ;;
    -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "bench.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
done

"$here/scripts/install-deps.sh"
build="$here/build-bench"
jobs=${PELLIX_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELLIX_TESTS=OFF -DPELLIX_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs" --target bench_engine bench_game bench_process bench_report >/dev/null
results="$build/results"
mkdir -p "$results"

if [ "$window" = 1 ]; then
  display=${PELLIX_BENCH_DISPLAY:-}
  if [ -z "$display" ]; then
    command -v Xvfb >/dev/null || { echo "bench.sh: --window needs Xvfb (scripts/install-deps.sh installs it)" >&2; exit 1; }
    n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null' EXIT
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    display=":$n"
  fi
  wanted='^window/'
  [ "$filter" = . ] || wanted="^window/.*($filter)"
  echo "running bench_process in a window on $display ..." >&2
  DISPLAY="$display" PELLIX_BENCH_WINDOW=1 SDL_AUDIODRIVER=dummy \
    "$build/bench/bench_process" --benchmark_filter="$wanted" --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/bench_window.json" --benchmark_out_format=json >"$results/bench_window.txt" 2>&1 || {
      echo "bench_process failed; see $results/bench_window.txt" >&2; exit 1; }
  echo >&2
  echo "Reproduce with: scripts/bench.sh --window --runs $runs" >&2
  echo >&2
  "$build/tools/bench_report" "$results/bench_window.json"
  exit
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
for b in bench_engine bench_game bench_process; do
  echo "running $b ..." >&2
  "$build/bench/$b" --benchmark_filter="$filter" --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$b.json" --benchmark_out_format=json >"$results/$b.txt" 2>&1 || {
      echo "$b failed; see $results/$b.txt" >&2; exit 1; }
done
echo >&2
echo "Reproduce with: scripts/bench.sh --runs $runs" >&2
echo >&2
"$build/tools/bench_report" "$results"/bench_engine.json "$results"/bench_game.json "$results"/bench_process.json
