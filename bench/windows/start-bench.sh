#!/usr/bin/env bash
# The Windows program's size, its imports and its start to a shown main
# window under Wine (warm server), beside a bare Win32 window measured in the
# same run (the ratio is the figure to watch on a noisy machine) and the Linux
# program's start on the same display. Run after
# `cmake --build --preset windows --target korvello bare_window_bench`
# (and the default build's korvello for the Linux figure):
#   [KV_BENCH_HOSTS=N] bench/windows/start-bench.sh [runs]
# Targets: at most 3 MB, no DLL outside the system's, at most 200 ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-10}
exe=${KV_BENCH_EXE:-$root/build/windows/bin/korvello.exe}
peer=$root/build/windows/bin/bare_window_bench.exe
linux=$root/build/default/bin/korvello
title="Korvello IPv4"
peer_title="Bare Window Peer"
source "$root/scripts/wine-env"
kv_wine_start || true  # a server that is already up serves as well
trap kv_wine_stop EXIT

work=$(mktemp -d)
x86_64-w64-mingw32-strip -o "$work/korvello.exe" "$exe"
echo "korvello.exe (stripped, as in the zip): $(stat -c %s "$work/korvello.exe") bytes (target <= 3145728)"
cp "$peer" "$work/bare_window_bench.exe"
# KV_BENCH_HOSTS=N: korvello.exe starts with N saved hosts (its table is
# filled before the window shows); none by default.
hosts=${KV_BENCH_HOSTS:-0}
if [ "$hosts" -gt 0 ]; then
  {
    printf '[list]\r\n'
    for i in $(seq "$hosts"); do
      printf 'host%d=10.%d.%d.%d\r\n' "$i" $((i / 65536)) $((i / 256 % 256)) $((i % 256))
    done
    printf '[config]\r\nspeed=500\r\n'
  } >"$work/config.ini"
  touch -d '1 minute ago' "$work/config.ini"  # settled, as a file saved earlier is
  echo "korvello.exe starts with $hosts saved hosts"
fi
# DLL names the program holds that are not imports: those it loads on first use.
imports=$(x86_64-w64-mingw32-objdump -p "$work/korvello.exe" | awk '/DLL Name/ {print $3}')
named=$(strings -n 6 "$work/korvello.exe" | grep -i -x -E '[a-z0-9_.-]+\.dll')
lower() { tr '[:upper:]' '[:lower:]' | sort -u; }
echo "imports: $(echo $imports)"
echo "loaded on first use: $(comm -23 <(echo "$named" | lower) <(echo "$imports" | lower) | tr '\n' ' ')"

now_ms() { date +%s%3N; }

# Milliseconds from the start to a window with the title on the display
# (the command's error output goes to $errors_to, if set):
#   time_to_window TITLE COMMAND...
time_to_window() {
  local title=$1 start pid elapsed
  shift
  start=$(now_ms)
  "$@" >/dev/null 2>"${errors_to:-/dev/null}" &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    sleep 0.005
    if [ $(($(now_ms) - start)) -gt 20000 ]; then break; fi
  done
  elapsed=$(($(now_ms) - start))
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  while xdotool search --name "$title" >/dev/null 2>&1; do sleep 0.05; done
  echo "$elapsed"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# One start with Wine's loader trace warms the server and shows what a start
# loads: system DLLs only (system32, and the side-by-side common controls).
(cd "$work" && WINEDEBUG=+loaddll errors_to="$work/loaddll.txt" \
  time_to_window "$title" "$KV_WINE_LOADER" korvello.exe >/dev/null)
loaded=$(grep -o 'Loaded L"[^"]*"' "$work/loaddll.txt" | sed 's/^Loaded L"//; s/"$//' | grep -v -i '\.exe$')
echo "DLLs loaded by a start: $(echo "$loaded" | sed 's/.*\\//' | tr '\n' ' ')"
outside=$(echo "$loaded" | grep -v -i -E '^C:\\+windows\\+(system32|winsxs)\\' || true)
echo "  outside the system's folders: ${outside:-none}"
(cd "$work" && time_to_window "$peer_title" "$KV_WINE_LOADER" bare_window_bench.exe >/dev/null)
# The two alternate, so that a busy moment of the machine falls on both.
: >"$work/korvello.ms"
: >"$work/peer.ms"
for _ in $(seq "$runs"); do
  (cd "$work" && time_to_window "$title" "$KV_WINE_LOADER" korvello.exe) >>"$work/korvello.ms"
  (cd "$work" && time_to_window "$peer_title" "$KV_WINE_LOADER" bare_window_bench.exe) >>"$work/peer.ms"
done
wine_ms=$(median <"$work/korvello.ms")
peer_ms=$(median <"$work/peer.ms")
target=" (target <= 200)"
[ "$hosts" -eq 0 ] || target=" with $hosts hosts"
echo "start to shown main window under Wine: median ${wine_ms} ms of $runs$target"
echo "  all runs: $(sort -n "$work/korvello.ms" | tr '\n' ' ')"
echo "peer (a bare Win32 window, same run): median ${peer_ms} ms of $runs"
echo "  all runs: $(sort -n "$work/peer.ms" | tr '\n' ' ')"
awk -v w="$wine_ms" -v p="$peer_ms" 'BEGIN { if (p > 0) printf "ratio korvello.exe/peer: %.2f\n", w / p }'
if [ "$hosts" -gt 0 ]; then
  echo "Linux figure: left out with saved hosts (host_load_bench measures Linux's host load)"
elif [ -x "$linux" ]; then
  linux_ms=$(for _ in $(seq "$runs"); do time_to_window "$title" env QT_QPA_PLATFORM=xcb "$linux"; done | median)
  echo "start to shown main window on Linux (Qt): median ${linux_ms} ms of $runs"
  awk -v w="$wine_ms" -v l="$linux_ms" 'BEGIN { if (l > 0) printf "ratio Wine/Linux: %.2f\n", w / l }'
else
  echo "Linux figure: build the default preset's korvello first"
fi
rm -rf "$work"
