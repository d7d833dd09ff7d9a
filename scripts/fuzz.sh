#!/usr/bin/env bash
# Builds the save decoder's fuzz target with clang in build-fuzz/ and runs it from the seed
# saves in fuzz/corpus for a bounded time (seconds, 60 unless given). Any crash, leak or
# sanitizer report fails the run; the input that caused it is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh clang libclang-rt-14-dev

dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTRITONIA_TESTS=OFF -DTRITONIA_FUZZ=ON
cmake --build "$dir" --target save_decoder_fuzz

# New inputs go to a corpus of the build's own; the seeds in the repository stay as they are.
mkdir -p "$dir/corpus"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"./$dir/fuzz/save_decoder_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/" \
  "$dir/corpus" fuzz/corpus
