#!/usr/bin/env bash
# Builds, then draws the typing screen, the lesson results window and the printed
# reports into a folder (build/screenshots/ unless given), offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screenshots}")"
bash scripts/build.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
build/tools/screenshots/screenshots "$out"
