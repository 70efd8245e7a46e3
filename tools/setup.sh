#!/usr/bin/env bash
# Installs, with apt-get, only the Debian packages that the build and the tests need and that
# this machine lacks, and headless Chromium with its WebDriver for the tests that open the HTML
# reports in a browser (where it cannot be installed those tests are skipped), then makes the one
# locale with a decimal comma that a test of the number text needs. Safe to run again: it does
# nothing when everything is present.
#
#   tools/setup.sh            everything the tests, the sanitizer build and the benchmarks need
#   tools/setup.sh --engine   only what configuring and building the engine needs (`make demo`)
set -euo pipefail

engine_only=no
[ "${1:-}" = "--engine" ] && engine_only=yes

if [ "$engine_only" = yes ]; then
  packages=(cmake make g++ libgtest-dev libgmock-dev libhpdf-dev zlib1g-dev python3)
else
  packages=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev libhpdf-dev zlib1g-dev poppler-utils qpdf
            clang libclang-rt-14-dev python3 locales)
fi

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else SUDO=; fi
else
  SUDO=
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ] && [ -z "$SUDO" ]; then
    echo "setup: these packages are missing and this is not root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

[ "$engine_only" = yes ] && exit 0

browser=(chromium chromium-driver)
missing=()
for p in "${browser[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if { [ "$(id -u)" -eq 0 ] || [ -n "$SUDO" ]; } && $SUDO apt-get update -qq &&
     DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null; then
    :
  else
    echo "setup: could not install ${missing[*]}: the tests in a browser (HtmlInBrowser.*) will be skipped" >&2
  fi
fi

# A host that runs the engine under a locale with a decimal comma must not change its number
# text; the test of that needs such a locale to exist (a fresh machine has only C and POSIX).
if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
  if [ "$(id -u)" -eq 0 ] || [ -n "$SUDO" ]; then
    echo "Making the locale de_DE.UTF-8"
    $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
  else
    echo "setup: no locale de_DE.UTF-8 and this is not root: Num2String.IgnoresTheProcessLocale will be skipped" >&2
  fi
fi
