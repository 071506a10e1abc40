#!/usr/bin/env bash
# Runs the system: installs the missing Debian packages, builds the web server
# and the page library, creates the picture folder and starts the web server
# with data/ as the data folder. It prints the address to open.
#
#   scripts/run.sh [natal-httpd options]     e.g. --port 9000, --listen 0.0.0.0
#
# NATAL_BUILD_DIR chooses the build folder (default build/main).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build=${NATAL_BUILD_DIR:-build/main}

bash scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target natal-httpd orva_natal_chart

host=$build/src/host/natal-httpd
library=$build/src/web/liborva_natal_chart.so
pictures=$top/$build/pictures
state=$top/$build/state
mkdir -p "$pictures" "$state"
echo "run: pictures in $pictures"
exec "$host" --library "$top/$library" --data-dir "$top/data" --picture-dir "$pictures" \
  --picture-url /exe/Temp/ --set "state_dir=$state" "$@"
