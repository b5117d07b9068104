#!/usr/bin/env bash
# scripts/build-progress turns a build's step lines into a few progress lines and lets the
# build's other output through.
set -euo pipefail
filter="$1/scripts/build-progress"
expect() {  # expect NAME INPUT WANTED
  local got
  got=$(printf '%b' "$2" | "$filter")
  if [[ "$got" != "$3" ]]; then
    printf 'build-progress %s:\n--- wanted\n%s\n--- got\n%s\n' "$1" "$3" "$got" >&2
    exit 1
  fi
}
steps=""
for i in $(seq 1 40); do steps+="[$i/40] Building CXX object file$i.o\n"; done
expect "a build of 40 steps" "$steps" "$(printf 'build: 10%% (4/40 steps)\nbuild: 20%% (8/40 steps)\nbuild: 30%% (12/40 steps)\nbuild: 40%% (16/40 steps)\nbuild: 50%% (20/40 steps)\nbuild: 60%% (24/40 steps)\nbuild: 70%% (28/40 steps)\nbuild: 80%% (32/40 steps)\nbuild: 90%% (36/40 steps)\nbuild: 100%% (40/40 steps)')"
expect "an error passes through" "[1/3] Building a.o\nFAILED: a.o\na.cpp:1: error: x\n" "$(printf 'build: 33%% (1/3 steps)\nFAILED: a.o\na.cpp:1: error: x')"
expect "nothing to build" "ninja: no work to do.\n" ""
