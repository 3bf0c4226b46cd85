#!/usr/bin/env bash
# tools/wine-run keeps its runs apart from the prefix and from each other.
#
#   wine_run_test.sh PREFIX_PROBE.exe PREFIX
#
# PREFIX is a ready prefix (the build tree's). The cases run against a copy of
# it, so that no other test's runs get in the way: program files are hard links,
# every other file a copy, so that a leaking write never reaches PREFIX itself.
set -u
probe="$1"
source_prefix="$2"
wine_run="$(cd "$(dirname "$0")/.." && pwd)/wine-run"
work="$(mktemp -d)"
master="$work/master"
failures=0
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Size and time of every file, and the contents of every file a clone copies.
snapshot() {
  (cd "$master" && find . -type f -printf '%p %s %T@\n' | sort &&
     find . -type f ! -name '*.dll' ! -name '*.exe' -print0 | sort -z | xargs -0 md5sum)
}

cp -al "$source_prefix" "$master"
(cd "$source_prefix" && find . -type f ! -name '*.dll' ! -name '*.exe' -print0 |
   xargs -0 cp -p --parents --remove-destination -t "$master")
export BRISVEL_WINEPREFIX="$master"

echo "== a write in one run leaves the prefix and the next run alone"
tag="probe$$"
before="$(snapshot)"
"$wine_run" "$probe" write "$tag" || fail "the probe could not write its values inside a run"
after="$(snapshot)"
if [ "$before" != "$after" ]; then
  fail "the run changed the prefix:"
  diff <(echo "$before") <(echo "$after") | head -20 >&2
fi
"$wine_run" "$probe" check "$tag" || fail "a later run sees the first run's values"
ls -d "$master".run.* >/dev/null 2>&1 && fail "a finished run left its clone"

echo "== a killed run's clone, wineserver and Xvfb go at the next start"
setsid "$wine_run" "$probe" sleep >/dev/null 2>&1 &
runner=$!
clone=""
for _ in $(seq 1 300); do
  clone="$(ls -d "$master".run.* 2>/dev/null | head -1)"
  [ -n "$clone" ] && [ -f "$clone/.brisvel-xvfb" ] && break
  sleep 0.1
done
if [ -z "$clone" ]; then
  fail "the sleeping run made no clone"
else
  sleep 1
  xvfb="$(cat "$clone/.brisvel-xvfb")"
  # Like CTest's timeout: the script itself is killed at once, nothing cleans up.
  kill -KILL "$runner"
  wait "$runner" 2>/dev/null
  [ -d "$clone" ] || fail "the killed run's clone went away by itself (the case shows nothing)"
  "$wine_run" "$probe" check none || fail "the run after the killed one failed"
  [ -d "$clone" ] && fail "the killed run's clone is still there: $clone"
  if [ "$(cat "/proc/$xvfb/comm" 2>/dev/null)" = Xvfb ] &&
     ! grep -q '^State:[[:space:]]*Z' "/proc/$xvfb/status" 2>/dev/null; then
    fail "the killed run's Xvfb ($xvfb) still runs"
    kill "$xvfb"
  fi
  if WINEPREFIX="$clone" timeout 5 wineserver -k 2>/dev/null; then
    fail "the killed run's wineserver still ran"
  fi
fi
ls -d "$master".run.* "$master".gone.* 2>/dev/null && fail "clones are left"

echo "== a run that waits for the prefix lock gives up after its timeout"
fresh="$work/fresh"
exec 8>"$fresh.lock"
flock 8
start=$SECONDS
BRISVEL_PREFIX_LOCK_TIMEOUT=2 timeout 60 "$wine_run" --prefix "$fresh" --init 2>"$work/lock.err"
rc=$?
exec 8>&-
[ "$rc" = 2 ] || fail "status $rc while the lock was held (expected 2)"
grep -q 'lock' "$work/lock.err" || fail "no word of the lock: $(cat "$work/lock.err")"
[ $((SECONDS - start)) -le 20 ] || fail "waited $((SECONDS - start)) s for a 2 s lock timeout"
ls "$fresh"/.brisvel-ready* >/dev/null 2>&1 && fail "a prefix was made without the lock"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "all passed"
