#!/usr/bin/env bash
# Runs the engine the way `make demo` shows it: on a copy of the example building under the
# build folder, through an ini file that points at the shipped library folder, so that a run
# never writes into the source tree. Its outputs and TOLV.log are left in <build>/demo/.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
demo="$build/demo"

example="$root/examples/office.inp"
[ -f "$example" ] || example="$root/tests/fixtures/engine/placeholder.inp"
rm -rf "$demo"
mkdir -p "$demo"
cp "$example" "$demo/office.inp"
printf '%s\n%s\n%s\n' "$root/data/" "$demo/office.inp" "$demo/" >"$demo/TOLV.ini"

"$build/tolv" /I "$demo/TOLV.ini"
status=$?
if [ "$status" -eq 0 ]; then
  echo "demo: the files the run wrote beside the example (in $demo):"
  for f in "$demo"/*; do
    case "$f" in */office.inp | */TOLV.ini) ;; *) echo "  $(basename "$f")" ;; esac
  done
  exit 0
fi
echo "demo: the engine ended with exit status $status; see $demo/TOLV.log" >&2
exit "$status"
