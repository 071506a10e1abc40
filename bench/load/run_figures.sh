#!/usr/bin/env bash
# Measures the figures of docs/robustness.md against the real web server on
# 127.0.0.1: visitors on the whole road at 1, 8, 32 and 64 at once (SECONDS_PER_RUN
# each, default 60), then 10 000 sessions left to expire, the post fuzzer and
# the session-address guesser. Prints every report; nothing here runs forever.
#
#   bench/load/run_figures.sh [BUILD_DIR]      (default build/main)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build/main}
seconds=${SECONDS_PER_RUN:-60}
httpd=$build/src/host/natal-httpd
library=$build/src/web/liborva_natal_chart.so
load=$build/bench/natal-load
work=$(mktemp -d /tmp/natal-figures.XXXXXX)
host_pid=
cleanup() { [[ -n $host_pid ]] && kill -TERM "$host_pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

# start_host PORT [options]: a fresh picture and state folder, the data folder copied.
start_host() {
  local port=$1; shift
  rm -rf "$work/pictures" "$work/state"; mkdir -p "$work/pictures" "$work/state"
  [[ -d $work/data ]] || cp -r "$top/data" "$work/data"
  "$httpd" --library "$library" --data-dir "$work/data" --picture-dir "$work/pictures" \
    --set "state_dir=$work/state" --port "$port" --access-log off "$@" >"$work/host.out" 2>"$work/host.err" &
  host_pid=$!
  for _ in $(seq 50); do grep -q "open http" "$work/host.out" && return 0; sleep 0.1; done
  echo "the web server did not start"; cat "$work/host.err"; exit 1
}
stop_host() {
  kill -TERM "$host_pid"; local status=0; wait "$host_pid" || status=$?; host_pid=
  echo "web server stopped with status $status"
}
rss() { awk '/VmRSS/ {print $2}' "/proc/$host_pid/status"; }
fds() { ls "/proc/$host_pid/fd" | wc -l; }
# Idle: the sessions of the last run expired (time-out 10 s, sweep every 15 s).
settle() { sleep 30; echo "idle: host RSS $(rss) KiB, $(fds) descriptors"; }

# The driver is one client address (127.0.0.1): each run gives it room for
# all its sessions and all 32 requests at once.
one_client=(--sessions-per-address 20000 --requests-per-address 32)

echo "== visitors on the whole road"
start_host 18181 --session-timeout 10 --session-limit 20000 --per-address-limit 256 "${one_client[@]}"
echo "started: host RSS $(rss) KiB, $(fds) descriptors"
"$load" road --port 18181 --visitors 32 --seconds 10 --host-pid "$host_pid" --remove-pictures-from "$work/pictures" | head -1
settle
echo "post-warm-up: host RSS $(rss) KiB"
for visitors in 1 8 32 64; do
  echo "-- $visitors visitors, $seconds s"
  rm -f "$work"/pictures/*
  "$load" road --port 18181 --visitors "$visitors" --seconds "$seconds" --host-pid "$host_pid" \
    --remove-pictures-from "$work/pictures"
  settle
done
stop_host

echo "== 10000 sessions left to expire"
start_host 18182 --session-timeout 20 --session-limit 10000 --per-address-limit 256 "${one_client[@]}"
"$load" road --port 18182 --visitors 8 --seconds 5 --host-pid "$host_pid" | head -1
sleep 40
"$load" sessions --port 18182 --count 10000 --wait 180 --host-pid "$host_pid" || true
stop_host

echo "== post fuzzer"
start_host 18183 --session-limit 20000 "${one_client[@]}"
"$load" postfuzz --port 18183 --posts "${FUZZ_POSTS:-50000}" --seconds 600 || true
stop_host

echo "== session-address guesser"
start_host 18184 --instance 2a "${one_client[@]}"
"$load" guess --port 18184 --tries "${GUESS_TRIES:-1000000}" --seconds 900 || true
stop_host
