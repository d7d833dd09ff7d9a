#!/usr/bin/env bash
# Builds the benchmark in build-bench/ and runs it: the game against a minimal Qt Widgets
# program. Arguments go to bench_run: [start-up runs, default 21] [idle seconds, default 60]
# [answer runs, default 8]. Without a display it uses Qt's offscreen platform; under `xvfb-run -a`
# it uses X11. The answers to the player are timed on both platforms either way (without a display,
# on an Xvfb of the benchmark's own).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRITONIA_TESTS=OFF -DTRITONIA_BENCH=ON
cmake --build build-bench --target bench
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
exec ./build-bench/bench/bench_run "$@"
