#!/usr/bin/env bash
# Lays out a sample host under demo/ and runs the suite on it. Each step is
# one script under tools/demo/, run in the order of its name.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
export BRV_BIN="$build/bin" DEMO="$top/demo"
rm -rf "$DEMO"
mkdir -p "$DEMO"
for step in "$top"/tools/demo/*.sh; do
  [ -f "$step" ] || continue
  echo "=== $(basename "$step" .sh)"
  bash "$step"
done
