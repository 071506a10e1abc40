#!/usr/bin/env bash
# Installs what is missing, builds, and starts the web server with data/ as the
# data folder and a picture folder under the build tree.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
cmake -S . -B build/main -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/main -j "$(nproc)"

host=build/main/src/host/natal-httpd
library=build/main/src/web/liborva_natal_chart.so
if [[ ! -x $host || ! -f $library ]]; then
  echo "run: the web server or the page library is not built yet ($host, $library)" >&2
  exit 1
fi
mkdir -p build/main/pictures
exec "$host" --library "$library" --data-dir "$top/data" --picture-dir "$top/build/main/pictures" "$@"
