#!/usr/bin/env bash
# The cost of starting the program: 200 starts that load it, read the
# command line and end (--version), timed as a whole. cairo is opened only
# by a drawing, so this stays what it was before the PDF output came.
# Usage: bench/start_time.sh path/to/quorvane
set -euo pipefail
program=$(realpath "${1:-build/quorvane}")
runs=200
"$program" --version > /dev/null
start=$(date +%s%N)
for _ in $(seq "$runs"); do "$program" --version > /dev/null; done
end=$(date +%s%N)
echo "start_time: $(( (end - start) / runs / 1000 )) us per start over $runs starts" \
     "($(ldd "$program" | wc -l) shared libraries loaded)"
