#!/usr/bin/env bash
# Instruction counts per evaluation (callgrind, stable on a noisy machine) and
# times per evaluation (Google Benchmark), ours beside muparser and compiled C++.
# Usage: scripts/bench_interpreter.sh [--counts-only]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target bench_interpreter count_interpreter >/dev/null
count=build/bench/interpreter/count_interpreter
per_eval() {  # engine case -> instructions per evaluation
  local a b
  a=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$count" "$1" "$2" 20000 2>&1 | awk '/refs:/{gsub(",","",$4); print $4}')
  b=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$count" "$1" "$2" 120000 2>&1 | awk '/refs:/{gsub(",","",$4); print $4}')
  echo $(( (b - a) / 100000 ))
}
names=("x+1" "2x^2/(x^2-9)" "3x/(x^2-5x+4)" "8x/((x+4)*(x+1)*(x-5))" "(x^3-2x^2)/(x^2-1)" "-2+abs(x^3/(2x^2-8))" "sen(1/x)" "4cos(x/4)")
printf '%-26s %8s %8s %8s %8s\n' expression ours setting muparser native
for i in "${!names[@]}"; do
  printf '%-26s %8s %8s %8s %8s\n' "${names[$i]}" "$(per_eval ours "$i")" "$(per_eval setting "$i")" "$(per_eval muparser "$i")" "$(per_eval native "$i")"
done
[ "${1:-}" = "--counts-only" ] && exit 0
build/bench/interpreter/bench_interpreter --benchmark_filter='^(Ours|OursSettingText|MuParser|Native)/' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2
