#!/usr/bin/env bash
# Measures the CPU time the program uses for 10 seconds of the logo's
# animation (a line every 200 ms, sleeping in the terminal wait between
# lines), to set beside the idle main screen of idle_cpu.sh.
# Usage: bench/logo_idle_cpu.sh path/to/quorvane
set -euo pipefail
program=$(realpath "${1:-build/quorvane}")
work=$(mktemp -d /tmp/quorvane-logo-XXXXXX)
socket="quorvane-logo-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

tmux -L "$socket" -f /dev/null new-session -d -s logo -x 80 -y 25 "cd '$work' && '$program'"
sleep 1
tmux -L "$socket" send-keys -t logo Space  # closes the new-configuration message
sleep 1
tmux -L "$socket" capture-pane -p -t logo | grep -qF "VERSION 1.21r" || { echo "the logo is not shown"; exit 1; }
pid=$(pgrep -n -f "^$program\$")
cpu_ns() { awk '{print $1}' "/proc/$pid/schedstat"; }
runs() { awk '{print $3}' "/proc/$pid/schedstat"; }
before=$(cpu_ns) before_runs=$(runs)
sleep 10
after=$(cpu_ns) after_runs=$(runs)
echo "logo animation for 10 s: $(( (after - before) / 1000 )) microseconds of CPU time in $((after_runs - before_runs)) wake-ups"
tmux -L "$socket" send-keys -t logo Space
sleep 0.3
tmux -L "$socket" send-keys -t logo Escape
sleep 0.3
tmux -L "$socket" send-keys -t logo y
