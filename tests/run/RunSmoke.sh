#!/usr/bin/env bash
# RunSmoke.sh SOURCE BUILD: publishes a release (a file and the version 2) under <build>/run/update/,
# runs `./kv run` (without its build) under xvfb-run: the client finds the update, ends, the update
# installs and restarts it; the test waits up to 60 s for the release's file and the restarted client's
# X window "BRISVEL DRP", checks that both servers still run, logs in as ADMIN through the window
# (XTEST keys) and waits for the main window, checks the demo pictures, sends SIGTERM to the run and
# checks that both servers end within 10 s. The program folder's version and the release go afterwards.
set -euo pipefail
source=$1 build=$2
here=$(cd "$(dirname "$0")" && pwd)
info=$(mktemp -d /tmp/kv-run-smoke.XXXXXX)
bin=$build/bin release=$build/run/update
# A release and a version the folder had before come back afterwards.
mkdir -p "$info/kept"
[[ -e $release ]] && mv "$release" "$info/kept/update"
[[ -e $bin/RTKV_Update.inf ]] && mv "$bin/RTKV_Update.inf" "$info/kept/RTKV_Update.inf"
cleanup() {
  # A run left over ends as SIGTERM ends it (its client and servers with it), its display with it.
  if [[ -n ${run:-} ]] && kill -TERM "$run" 2>/dev/null; then
    for ((i = 0; i < 150; i++)); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
  fi
  kill -KILL "$runner" 2>/dev/null || true
  rm -rf "$release" "$bin/RTKV_Update.inf" "$bin/kv-run-smoke.txt"
  [[ -e $info/kept/update ]] && mv "$info/kept/update" "$release"
  [[ -e $info/kept/RTKV_Update.inf ]] && mv "$info/kept/RTKV_Update.inf" "$bin/RTKV_Update.inf"
  rm -rf "$info"
}
trap cleanup EXIT

# The release: one file and the version file, listed with their digests, served on a free port.
http_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
rm -f "$bin/kv-run-smoke.txt"
mkdir -p "$release/rel2"
token="kv.run.smoke $$ $(date +%s)"
echo "$token" >"$release/rel2/kv-run-smoke.txt"
printf '[version]\r\nversion=2\r\n' >"$release/rel2/RTKV_Update.inf"
{
  printf '[Version]\r\nPattern=1\r\nVersion=2\r\n[Files]\r\n'
  for f in kv-run-smoke.txt RTKV_Update.inf; do printf '%s=http://127.0.0.1:%s/rel2/%s\r\n' "$f" "$http_port" "$f"; done
  printf '[SHA256]\r\n'
  for f in kv-run-smoke.txt RTKV_Update.inf; do
    printf '%s=%s\r\n' "${f,,}" "$(sha256sum "$release/rel2/$f" | cut -d' ' -f1)"
  done
} >"$release/rel2.inf"
echo "0 0 2 rel2.inf" >"$release/releases.txt"

# The run on a display of its own; the client must use it, not the tests' offscreen platform.
env -u QT_QPA_PLATFORM KV_BUILD_DIR="$build" KV_RUN_NO_BUILD=1 KV_RUN_HTTP_PORT="$http_port" \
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

x() { DISPLAY=$display XAUTHORITY=$xauthority "$@"; }
# The update: its file in the program folder, then the restarted client's login window.
for ((i = 0; i < 600; i++)); do
  [[ $(cat "$bin/kv-run-smoke.txt" 2>/dev/null) == "$token" ]] && break
  kill -0 "$run" 2>/dev/null || fail "the run ended before the update was installed"
  sleep 0.1
done
[[ $(cat "$bin/kv-run-smoke.txt" 2>/dev/null) == "$token" ]] || fail "the update was not installed within 60 s"
window=0
for ((i = 0; i < 600; i++)); do
  if x xwininfo -root -tree 2>/dev/null | grep -q '"BRISVEL DRP"'; then
    window=1
    break
  fi
  kill -0 "$run" 2>/dev/null || fail "the run ended before the restarted client's window appeared"
  sleep 0.1
done
((window)) || fail "no window \"BRISVEL DRP\" of the restarted client within 60 s"
grep -q "stopping the servers" "$info/run.log" && fail "the run stopped the servers when the first client ended"
servers=$(cat "$build/run/pids")
[[ $(wc -w <<<"$servers") == 2 ]] || fail "the run has not two servers: $servers"
for pid in $servers; do kill -0 "$pid" 2>/dev/null || fail "server $pid ended with the first client"; done
# The login through the restarted client's window: the user and password edits clicked and typed.
geometry=$(x xwininfo -name "BRISVEL DRP")
left=$(sed -nE 's/.*Absolute upper-left X: +(-?[0-9]+).*/\1/p' <<<"$geometry")
top=$(sed -nE 's/.*Absolute upper-left Y: +(-?[0-9]+).*/\1/p' <<<"$geometry")
x python3 "$here/XKeys.py" $((left + 500)) $((top + 192)) admin
x python3 "$here/XKeys.py" $((left + 500)) $((top + 227)) admin Return
main=0
for ((i = 0; i < 600; i++)); do
  if x xwininfo -root -tree 2>/dev/null | grep -q '"BRISVEL DRP品牌分销管理系统'; then
    main=1
    break
  fi
  kill -0 "$run" 2>/dev/null || fail "the run ended before the login"
  sleep 0.1
done
((main)) || fail "no main window within 60 s of the login"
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

# The restarted client (no child of the run) ends with it too.
clients=$(find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$(cd "$bin" && pwd -P)/KVClient" -printf '%h\n' \
  2>/dev/null | sed 's|^/proc/||') || true
[[ -n $clients ]] || fail "no restarted client runs"
kill -TERM "$run" 2>/dev/null || fail "the run ended by itself before SIGTERM"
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
for ((i = 0; i < 100; i++)); do
  left=
  for pid in $clients; do
    if [[ -e /proc/$pid ]]; then left+=" $pid"; fi
  done
  [[ -z $left ]] && break
  sleep 0.1
done
[[ -z $left ]] || fail "the restarted client left running 10 s after SIGTERM:$left"
wait "$runner" 2>/dev/null || true
echo "kv.run.smoke: the update restarted the client, the login opened the main window and both servers ended"
