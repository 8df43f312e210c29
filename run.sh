#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
# Options after the command go to the game (see README.md).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLIX_TESTS=OFF -DPELLIX_BENCH=OFF
exec "$here/build/src/pellix4" "$@"
