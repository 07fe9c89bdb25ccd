#!/usr/bin/env bash
# RunSmoke.sh SOURCE BUILD: runs `./kv run` (without its build) under xvfb-run, waits up to 60 s for the
# X window "BRISVEL DRP", checks the demo pictures, sends SIGTERM to the run and checks that both servers end within 10 s.
set -euo pipefail
source=$1 build=$2
info=$(mktemp -d /tmp/kv-run-smoke.XXXXXX)
trap 'kill -KILL "$runner" 2>/dev/null || true; rm -rf "$info"' EXIT

# The run on a display of its own; the client must use it, not the tests' offscreen platform.
env -u QT_QPA_PLATFORM KV_BUILD_DIR="$build" KV_RUN_NO_BUILD=1 \
  xvfb-run -a bash -c 'echo "$DISPLAY $XAUTHORITY $$" >"$1/display"; exec "$2/kv" run' _ "$info" "$source" \
  >"$info/run.log" 2>&1 &
runner=$!

fail() {
  echo "kv.run.smoke: $*" >&2
  sed 's/^/  run: /' "$info/run.log" >&2
  exit 1
}

for ((i = 0; i < 600; i++)); do
  [[ -s $info/display ]] && break
  kill -0 "$runner" 2>/dev/null || fail "xvfb-run ended before the run started"
  sleep 0.1
done
read -r display xauthority run <"$info/display" || fail "no display"

window=0
for ((i = 0; i < 600; i++)); do
  if DISPLAY=$display XAUTHORITY=$xauthority xwininfo -root -tree 2>/dev/null | grep -q '"BRISVEL DRP"'; then
    window=1
    break
  fi
  kill -0 "$run" 2>/dev/null || fail "the run ended before the window appeared"
  sleep 0.1
done
((window)) || fail "no window \"BRISVEL DRP\" within 60 s"
# The demo products' pictures: one JPEG per product and colour of the demo database.
pictures=0
while IFS='|' read -r product colour; do
  file=$build/bin/Image/Products/$product$colour.JPG
  [[ $(head -c 2 "$file" 2>/dev/null | od -An -tx1 | tr -d ' ') == ffd8 ]] || fail "no JPEG picture $file"
  pictures=$((pictures + 1))
done < <(sqlite3 "file:$build/run/demo.db?mode=ro" "select trim(SPDM), trim(GGDM) from SpGuige1")
((pictures > 0)) || fail "the demo database names no product colours"
# The sample front-end sales file for the terminal bills' import.
[[ -s $build/bin/前台销售单样例.dat ]] || fail "no sample front-end sales file"
servers=$(cat "$build/run/pids")
[[ $(wc -w <<<"$servers") == 2 ]] || fail "the run has not two servers: $servers"

kill -TERM "$run"
for ((i = 0; i < 100; i++)); do
  left=
  for pid in $servers; do
    if [[ -e /proc/$pid ]] && grep -qaE '(appserver|updateserver)' "/proc/$pid/cmdline" 2>/dev/null; then
      left+=" $pid"
    fi
  done
  [[ -z $left ]] && break
  sleep 0.1
done
[[ -z $left ]] || fail "servers left running 10 s after SIGTERM:$left"
wait "$runner" 2>/dev/null || true
echo "kv.run.smoke: the window appeared and both servers ended"
