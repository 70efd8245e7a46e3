#!/usr/bin/env python3
"""MD5 throughput of the engine beside the system's md5sum, on the same 100 MB file.

Writes a file of random bytes, times `md5sum` on it (best of several runs, the file in the page
cache for both), runs the engine's file digest through the md5_bench program, checks that both
give the same digest and prints the ratio of the engine's throughput to md5sum's.

usage: md5_vs_md5sum.py [BENCH_BUILD_DIR]     (default build-bench; `make bench` builds it)
"""
import json
import os
import subprocess
import sys
import tempfile
import time

SIZE = 100 * 1024 * 1024
RUNS = 5


def main(argv):
    build = argv[1] if len(argv) > 1 else "build-bench"
    bench = os.path.join(build, "bench", "md5_bench")
    if not os.path.exists(bench):
        print(f"{bench} not found: run make bench first", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "random.bin")
        with open(path, "wb") as f:
            f.write(os.urandom(SIZE))
        best = None
        for _ in range(RUNS):
            start = time.perf_counter()
            out = subprocess.run(["md5sum", path], check=True, capture_output=True, text=True).stdout
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
        md5sum_digest = out.split()[0]
        md5sum_rate = SIZE / best
        result = subprocess.run(
            [bench, "--benchmark_filter=BM_QUND5HashFile", "--benchmark_format=json",
             f"--benchmark_repetitions={RUNS}", "--benchmark_report_aggregates_only=false"],
            check=True, capture_output=True, text=True, env=dict(os.environ, TOLV_MD5_FILE=path)).stdout
        runs = [b for b in json.loads(result)["benchmarks"] if b.get("run_type") == "iteration"]
        engine_rate = max(b["bytes_per_second"] for b in runs)
        engine_digest = runs[0].get("label", "")
    print(f"md5sum : {md5sum_rate / 1e6:8.1f} MB/s  (best of {RUNS}, process start included)")
    print(f"engine : {engine_rate / 1e6:8.1f} MB/s  (best of {RUNS} repetitions)")
    print(f"ratio  : {engine_rate / md5sum_rate:8.2f}  (engine / md5sum; at least 0.67 wanted)")
    if engine_digest != md5sum_digest:
        print("digests differ: engine " + engine_digest + ", md5sum " + md5sum_digest, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
