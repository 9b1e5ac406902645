#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quindle PRO with the staged program
# folder (build/program) as its working directory.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
bash scripts/build.sh
cd build/program
exec ../quindle "$@"
