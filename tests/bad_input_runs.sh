#!/bin/sh
# bad_input_runs.sh PELLIX4 SCRATCH: the whole game run headless against
# hostile files and a second copy of itself. Each case must end in exactly one
# line on stderr saying what was wrong, exit code 0 and a drawn last frame,
# and no progress lost.
set -u
game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0

fail() {
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
}

# run NAME EXPECTED ARGS...: runs the game in a fresh home below the scratch
# folder (prepared beforehand by the caller through $home) and checks it.
run() {
    name=$1
    expected=$2
    shift 2
    rm -f "$home/frame.png"
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        timeout 120 "$game" --headless --frames 5 --png "$home/frame.png" "$@" 2>"$home/stderr"
    code=$?
    [ "$code" -eq 0 ] || fail "$name: exit code $code"
    [ -s "$home/frame.png" ] || fail "$name: no frame was drawn"
    lines=$(wc -l <"$home/stderr")
    [ "$lines" -eq 1 ] || fail "$name: $lines lines on stderr, not 1: $(cat "$home/stderr")"
    grep -qF -- "$expected" "$home/stderr" || fail "$name: stderr does not say \"$expected\": $(cat "$home/stderr")"
}

fresh() {
    home="$scratch/$1"
    mkdir -p "$home/config/pellix4" "$home/data/pellix4"
    store="$home/data/pellix4/Pellix4.json"
}

fresh dev-zero
run "--settings /dev/zero" "not a regular file" --settings /dev/zero

fresh folder
mkdir -p "$home/settings.d"
run "--settings a folder" "is a folder" --settings "$home/settings.d"

fresh big-settings
head -c 2000000 /dev/zero | tr '\0' 'x' >"$home/big.conf"
run "--settings over 1 MB" "larger than 1 MB" --settings "$home/big.conf"

fresh fifo
mkfifo "$store"
run "a FIFO for the save" "not a regular file"
[ -f "$store" ] || fail "a FIFO for the save: no fresh store was written"

# The save a hand editor might make: every score as large as an int goes.
fresh scores
big=2147483647
printf '{"intro":true,"chapter1":{"currentLevel":16,"scores":[%s],"achievements":[%s]}}' \
    "$(printf "$big,%.0s" $(seq 14))$big" "$(printf 'true,%.0s' $(seq 15))true" >"$store"
run "scores as large as an int" "scores above their level's maximum" --level 1
grep -q '"currentLevel": 16' "$store" || fail "scores as large as an int: the progress was lost"

# Two copies on one data folder: the first keeps it, the second says so and
# plays on in memory; the first one's save survives both.
fresh two-copies
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    timeout 120 "$game" --headless --paced --frames 900 2>"$home/first.stderr" &
first=$!
waited=0
while [ ! -s "$store" ] && [ "$waited" -lt 600 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
[ -s "$store" ] || fail "two copies: the first copy wrote no store"
before=$(cat "$store")
run "a second copy" "in use by another copy"
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null
[ "$(cat "$store")" = "$before" ] || fail "two copies: the second copy changed the first one's store"
[ ! -s "$home/first.stderr" ] || fail "two copies: the first copy said: $(cat "$home/first.stderr")"

[ "$failures" -eq 0 ] || exit 1
echo "every hostile run ended in one line and a drawn frame"
