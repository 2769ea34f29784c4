#!/usr/bin/env bash
# Builds the interpreter's libFuzzer target with clang (ASan + UBSan) and runs
# it for the given number of seconds (default 600). New crashes are written to
# fuzz/regressions/, which the interpreter tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/setup.sh --packages-only clang libclang-rt-14-dev
mkdir -p build-fuzz fuzz/regressions
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Iinterpreter -I.)
clang++ "${flags[@]}" fuzz/fuzz_interpreter.cpp interpreter/*.cpp -o build-fuzz/fuzz_interpreter
mkdir -p build-fuzz/corpus
build-fuzz/fuzz_interpreter -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
  -artifact_prefix=fuzz/regressions/ -print_final_stats=1 \
  build-fuzz/corpus fuzz/seeds
