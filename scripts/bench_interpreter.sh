#!/usr/bin/env bash
# Instruction counts per evaluation (callgrind, stable on a noisy machine) and
# times per evaluation (Google Benchmark), ours beside muparser and compiled C++.
# Usage: scripts/bench_interpreter.sh [--counts-only]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh valgrind >/dev/null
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
# Times: repetitions in random order, so that a busy machine slows every engine
# alike; the fastest of 11 runs, and our time over muparser's per expression.
build/bench/interpreter/bench_interpreter --benchmark_filter='^(Ours|OursSettingText|MuParser|Native)/' \
  --benchmark_repetitions=11 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.1 \
  --benchmark_format=csv 2>/dev/null | awk -F, -v names="${names[*]}" '
  /_min"?,/ { gsub(/"/, "", $1); split($1, a, "[/_]"); t[a[1] "," a[2]] = $3 }
  END {
    printf "%-26s %8s %8s %8s %8s %7s\n", "expression", "ours", "setting", "muparser", "native", "ratio"
    n = split("x+1|2x^2/(x^2-9)|3x/(x^2-5x+4)|8x/((x+4)*(x+1)*(x-5))|(x^3-2x^2)/(x^2-1)|-2+abs(x^3/(2x^2-8))|sen(1/x)|4cos(x/4)", e, "|")
    logsum = 0
    for (i = 0; i < n; i++) {
      r = t["Ours," i] / t["MuParser," i]; logsum += log(r)
      printf "%-26s %8.2f %8.2f %8.2f %8.2f %7.2f\n", e[i + 1], t["Ours," i], t["OursSettingText," i], t["MuParser," i], t["Native," i], r
    }
    printf "geometric mean of the ratios: %.2f\n", exp(logsum / n)
  }'
