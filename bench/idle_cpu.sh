#!/usr/bin/env bash
# Measures the CPU time the program uses for 10 seconds of the logo's
# animation (a line every 200 ms, sleeping in the terminal wait between
# lines), then for 10 seconds idle at the main screen (blocked in the
# terminal wait, ticking the clock once a second).
# Usage: bench/idle_cpu.sh path/to/quorvane
set -euo pipefail
program=$(realpath "${1:-build/quorvane}")
work=$(mktemp -d /tmp/quorvane-idle-XXXXXX)
socket="quorvane-idle-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

tmux -L "$socket" -f /dev/null new-session -d -s idle -x 80 -y 25 "cd '$work' && '$program'"
sleep 1
tmux -L "$socket" send-keys -t idle Space  # closes the new-configuration message
sleep 1
tmux -L "$socket" capture-pane -p -t idle | grep -qF "VERSION 1.21r" || { echo "the logo is not shown"; exit 1; }
pid=$(pgrep -n -f "^$program\$")

# CPU time in nanoseconds and the number of times the process ran, over 10 s.
cpu_ns() { awk '{print $1}' "/proc/$pid/schedstat"; }
runs() { awk '{print $3}' "/proc/$pid/schedstat"; }
measure() {
    local before before_runs after after_runs
    before=$(cpu_ns) before_runs=$(runs)
    sleep 10
    after=$(cpu_ns) after_runs=$(runs)
    echo "$1 for 10 s: $(( (after - before) / 1000 )) microseconds of CPU time in $((after_runs - before_runs)) wake-ups"
}

measure "logo animation"
tmux -L "$socket" send-keys -t idle Space  # ends the logo
sleep 2
measure "idle at the main screen"
tmux -L "$socket" send-keys -t idle Escape
sleep 0.3
tmux -L "$socket" send-keys -t idle y
