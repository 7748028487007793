#!/usr/bin/env bash
# Installs the packages that are missing, then builds: tools/build.sh PRESET [TARGET...]
# All that it says goes to standard error, which leaves standard output to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see packages.txt for what to install."
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(comm -23 <(sed 's/ *#.*//; /^$/d' packages.txt | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

preset=$1
shift
install_missing_packages
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
