#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/build.sh" release programs </dev/null
exec "$root/build/release/quillet" "$@"
