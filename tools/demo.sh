#!/usr/bin/env bash
# Runs the engine the way `make demo` shows it. Until the engine can run a building this
# prints the engine's help text, which ends with exit status 1 by design.
set -u
build=${1:-build}
"$build/tolv" "/?"
status=$?
[ "$status" -eq 1 ] && exit 0
exit "$status"
