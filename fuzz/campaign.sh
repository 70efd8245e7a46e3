#!/usr/bin/env bash
# A long run of the whole-assessment fuzz target on several workers, as a release is checked:
#
#   fuzz/campaign.sh [WORKERS] [SECONDS] [FOLDER]   (defaults: 4 workers, 3600 s, build-asan/campaign)
#   FUZZ_TARGET=path: the target to run, when a copy is kept apart from a build that goes on
#
# The target is the one `make test-asan` builds (build-asan/fuzz/building_calc_fuzz: AddressSanitizer,
# UBSan and the fuzzer's coverage). The corpus starts from the same seeds as `make test-fuzz` (the
# examples under their own run types, a small building under every run type, the grown seeds of
# fuzz/calc_seeds) and from what an earlier campaign in the same folder grew; each worker runs for
# SECONDS, inputs up to 64 KB, 30 s a unit at most. At the end: the executions of every worker, their
# sum, and any finding (crash, leak, timeout, sanitizer report, a non-finite number, a file left
# half-written) under FOLDER/findings. Exit status 1 when there is a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
workers=${1:-4}
seconds=${2:-3600}
folder=$(realpath -m "${3:-build-asan/campaign}")
root=$(pwd)
target=${FUZZ_TARGET:-$root/build-asan/fuzz/building_calc_fuzz}  # FUZZ_TARGET: a copy of the target kept apart
[ -x "$target" ] || { echo "campaign: $target not found: run make test-asan first" >&2; exit 2; }

mkdir -p "$folder/corpus" "$folder/findings" "$folder/logs"
python3 fuzz/make_calc_seeds.py "$folder/corpus" examples/*.inp tests/fixtures/project/*.inp \
  --all-types tests/fixtures/results/small.inp >/dev/null
cp fuzz/calc_seeds/* "$folder/corpus/"

# -rss_limit_mb keeps a watch on memory; -malloc_limit_mb stops at a single allocation past 2 GB.
(cd "$folder/logs" && "$target" -jobs="$workers" -workers="$workers" -max_total_time="$seconds" \
  -rss_limit_mb=2048 -malloc_limit_mb=2048 -max_len=65536 -timeout=30 -dict="$root/fuzz/building_calc.dict" \
  -artifact_prefix="$folder/findings/" -print_final_stats=1 "$folder/corpus" >campaign.log 2>&1) || true

total=0
for log in "$folder"/logs/fuzz-*.log; do
  runs=$(grep -h "stat::number_of_executed_units" "$log" | awk '{print $2}' | tail -n 1)
  echo "$(basename "$log"): ${runs:-0} executions"
  total=$((total + ${runs:-0}))
done
echo "executions in all: $total"
# A unit that took more than 10 s but less than the timeout is reported by the fuzzer (slow-unit-*)
# and is no finding; everything else it writes there is (crash-, leak-, timeout-, oom-).
slow=$(find "$folder/findings" -name 'slow-unit-*' | wc -l)
[ "$slow" -eq 0 ] || echo "units slower than 10 s (within the timeout): $slow"
found=$(find "$folder/findings" -type f ! -name 'slow-unit-*')
if [ -n "$found" ]; then
  echo "findings:"
  echo "$found"
  exit 1
fi
echo "no finding"
