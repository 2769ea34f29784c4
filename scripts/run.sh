#!/usr/bin/env bash
# Sets up and builds what is needed, then opens the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/zentari "$@"
