#!/usr/bin/env bash
# The long checks that nothing breaks the game: soak.sh [seeds] [detours] [sanitizers] [fuzz] [kills]
# Without arguments it runs them all. `make soak` builds what they need.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

starts="NONE II III IV V SNOW_NORESCUE LAST_CIRCLE QUIET_SNOW VI FALL Ending"
to_the_end="--pilot --until scene:credits --seconds 3000"

# One run of a driver. It must arrive, with no error and no warning.
drive() {
    local said
    said=$("$@" 2>&1) && grep -q '"warnings": 0,' <<<"$said" && return
    echo "FAILED: $*"
    sed 's/, "components.*//' <<<"$said" | tail -n 12
    return 1
}
export -f drive

# Runs that driver once for each line of options on standard input.
drive_each() { xargs -P "$jobs" -L 1 bash -c 'drive "$@"' - "$1"; }

seeds() {
    for seed in $(seq 20); do for players in 1 2; do for fps in 30 60 120; do
        echo "$to_the_end --seed $seed --players $players --fps $fps"
    done; done; done | drive_each build/lirrow-drive
}

detours() {
    for start in $starts; do for players in 1 2; do for seed in 1 2 3; do
        echo "$to_the_end --start $start --players $players --seed $seed --random steering --random-seconds 240"
    done; done; done | drive_each build/lirrow-drive
}

sanitizers() {
    # Drawing and hearing load the system's GL and sound drivers, which are unloaded at exit with what they still
    # hold. That run is judged on memory errors alone, the others on leaks too.
    ASAN_OPTIONS=detect_leaks=0 drive build-sanitize/lirrow-drive $to_the_end --players 1 \
        --shots "$scratch/shots" --every 15 --size 320x180 --wav "$scratch/heard.wav" &
    local drawn=$!
    {
        echo "$to_the_end --players 2"
        for start in $starts; do echo "--start $start --random anything --seconds 900 --platform phone --players 2"; done
        for seed in 1 2 3 4; do echo "--random anything --seconds 1800 --seed $seed --demo --dev --platform windows"; done
        for scene in $(build/lirrow --list-scenes); do echo "--scene $scene --random steering --seconds 120"; done
    } | drive_each build-sanitize/lirrow-drive
    local rest=$?
    wait "$drawn" && return "$rest"
}

fuzz() {
    mkdir "$scratch/corpus" && cp tests/fixtures/*.dat "$scratch/corpus"
    clang++-19 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc \
        tools/fuzz/SaveFuzzer.cpp src/core/save/{GameData,Nrbf}.cpp -lfmt -o "$scratch/fuzzer" &&
        "$scratch/fuzzer" -max_total_time="${FUZZ_SECONDS:-600}" -timeout=2 -artifact_prefix=build/ "$scratch/corpus" 2>&1 | tail -n 3
}

# Every press of L saves. The game is killed in the midst of them, and must find its save whole.
kills() {
    seq 0.1 0.1 2000 | sed 's/.*/& down L\n& up L/' >"$scratch/saving.txt"
    for _ in $(seq 200); do
        timeout --foreground -s KILL "0.$((RANDOM % 400 + 100))" \
            build/lirrow-drive --scene title --data-dir "$scratch/save" --input "$scratch/saving.txt" >/dev/null
        drive build/lirrow-drive --scene title --data-dir "$scratch/save" --seconds 0.1 || return
    done
}

status=0
for check in ${*:-seeds detours sanitizers fuzz kills}; do
    echo "== $check"
    if "$check"; then echo "passed"; else status=1; fi
done
exit $status
