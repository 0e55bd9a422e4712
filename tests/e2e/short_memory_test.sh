#!/usr/bin/env bash
# Too little memory: the message with the shortfall, any key, exit code 1.
source "$(dirname "$0")/lib.sh"

start QUORVANE_FREE_MEMORY=239000
wait_for "The configuration file could not be found"
keys Space
wait_for "Not enough memory to run The Quorvane"
wait_for "You are 100 bytes short."
keys Space
wait_exit 1
echo "1 passed, 0 failed"
