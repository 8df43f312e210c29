#!/usr/bin/env bash
# Runs every benchmark and prints the tables of docs/performance.md.
#
#   scripts/bench.sh [--runs N] [--filter REGEX]
#
# Builds Release in build-bench/ (tests off), runs bench_engine, bench_game and
# bench_process headless, each time figure the median of N runs (default 5;
# memory is measured once), keeps the JSON in build-bench/results/, and prints
# the tables with each goal checked. Builds use at most 8 jobs (PELLIX_JOBS).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=5
filter=.
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --filter) filter=$2; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "bench.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
done

"$here/scripts/install-deps.sh"
build="$here/build-bench"
jobs=${PELLIX_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELLIX_TESTS=OFF -DPELLIX_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs" --target bench_engine bench_game bench_process bench_report >/dev/null

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
results="$build/results"
mkdir -p "$results"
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
