#!/usr/bin/env bash
# Sets up, builds and runs every test, with no display and no sound device. Arguments go to ctest:
# `./test.sh -R Wheel` runs some. PRESET=sanitize runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${PRESET:-release}

tools/build.sh "$preset"
unset DISPLAY WAYLAND_DISPLAY
exec ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
