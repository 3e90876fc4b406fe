#!/usr/bin/env bash
# The Windows program's size, its imports and its start to a shown main
# window under Wine (warm server), beside a bare Win32 window measured in the
# same run (the ratio is the figure to watch on a noisy machine) and the Linux
# program's start on the same display. Run after
# `cmake --build --preset windows --target korvello bare_window_bench`
# (and the default build's korvello for the Linux figure):
#   [KV_BENCH_HOSTS="N ..."] [KV_BENCH_FRESH=1] bench/windows/start-bench.sh [runs]
# KV_BENCH_HOSTS: the numbers of saved hosts to start with (0, none, by
# default). With several, each round starts every one of them, on both
# systems, and each start is also given as a ratio to the start with none of
# the same round (host_load_bench's cases: "0 1000 2000 4000 10000").
# KV_BENCH_FRESH=1: config.ini is written again just before each start, as
# on the first start after a host was saved; otherwise it is a minute old.
# Targets: at most 3 MB, no DLL outside the system's, at most 200 ms with no
# hosts, and 10,000 hosts in at most 3 times the start with none.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-10}
exe=${KV_BENCH_EXE:-$root/build/windows/bin/korvello.exe}
peer=$root/build/windows/bin/bare_window_bench.exe
linux=${KV_BENCH_LINUX:-$root/build/default/bin/korvello}
title="Korvello IPv4"
peer_title="Bare Window Peer"
source "$root/scripts/wine-env"
kv_wine_start || true  # a server that is already up serves as well
trap kv_wine_stop EXIT

work=$(mktemp -d)
x86_64-w64-mingw32-strip -o "$work/korvello.exe" "$exe"
echo "korvello.exe (stripped, as in the zip): $(stat -c %s "$work/korvello.exe") bytes (target <= 3145728)"
cp "$peer" "$work/bare_window_bench.exe"
read -r -a cases <<<"${KV_BENCH_HOSTS:-0}"
fresh=${KV_BENCH_FRESH:-0}
# Each case starts in a folder of its own: korvello.exe (and the Linux
# korvello) with the config.ini of that many saved hosts beside it.
write_config() {
  local hosts=$1 file=$2
  {
    printf '[list]\r\n'
    for i in $(seq "$hosts"); do
      printf 'host%d=10.%d.%d.%d\r\n' "$i" $((i / 65536)) $((i / 256 % 256)) $((i % 256))
    done
    printf '[config]\r\nspeed=500\r\n'
  } >"$file"
  [ "$fresh" = 1 ] || touch -d '1 minute ago' "$file" # settled, as a file saved earlier is
}
for hosts in "${cases[@]}"; do
  mkdir "$work/$hosts"
  cp "$work/korvello.exe" "$work/$hosts/"
  [ -x "$linux" ] && cp "$linux" "$work/$hosts/korvello"
  [ "$hosts" -gt 0 ] && write_config "$hosts" "$work/$hosts/config.ini.saved"
done
# The file of a case just before its start (fresh: written now).
place_config() {
  local folder=$work/$1
  [ "$1" -gt 0 ] || return 0
  if [ "$fresh" = 1 ]; then
    cp "$folder/config.ini.saved" "$folder/config.ini"
  elif [ ! -f "$folder/config.ini" ]; then
    cp -p "$folder/config.ini.saved" "$folder/config.ini"
  fi
}
if [ "${#cases[@]}" -gt 1 ] || [ "${cases[0]}" -gt 0 ]; then
  echo "korvello.exe starts with ${cases[*]} saved hosts$([ "$fresh" = 1 ] && echo ', config.ini written just before each start')"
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
linux_too=0
[ -x "$linux" ] && linux_too=1
# Every case and the peer alternate, so that a busy moment of the machine
# falls on all of them; each round begins with another case, and each start
# waits a moment for the one before to have ended in full.
: >"$work/peer.ms"
for hosts in "${cases[@]}"; do : >"$work/wine.$hosts.ms"; : >"$work/linux.$hosts.ms"; done
for round in $(seq "$runs"); do
  order=()
  for i in "${!cases[@]}"; do order+=("${cases[$(((i + round) % ${#cases[@]}))]}"); done
  for hosts in "${order[@]}"; do
    place_config "$hosts"
    sleep 0.2
    (cd "$work/$hosts" && time_to_window "$title" "$KV_WINE_LOADER" korvello.exe) >>"$work/wine.$hosts.ms"
  done
  sleep 0.2
  (cd "$work" && time_to_window "$peer_title" "$KV_WINE_LOADER" bare_window_bench.exe) >>"$work/peer.ms"
  if [ "$linux_too" = 1 ]; then
    for hosts in "${order[@]}"; do
      place_config "$hosts"
      sleep 0.2
      time_to_window "$title" env QT_QPA_PLATFORM=xcb "$work/$hosts/korvello" >>"$work/linux.$hosts.ms"
    done
  fi
done
peer_ms=$(median <"$work/peer.ms")
# The median over the rounds of a case's start against the same round's
# start with none (the first case).
round_ratio() {
  paste "$work/$1.$2.ms" "$work/$1.${cases[0]}.ms" | awk '$2 > 0 {printf "%.3f\n", $1 / $2}' | median
}
report() { # system name, file prefix
  local hosts ms
  for hosts in "${cases[@]}"; do
    ms=$(median <"$work/$2.$hosts.ms")
    if [ "${#cases[@]}" -eq 1 ]; then
      local target=" (target <= 200)"
      [ "$hosts" -eq 0 ] || target=" with $hosts hosts"
      echo "start to shown main window $1: median ${ms} ms of $runs$target"
    else
      printf 'start to shown main window %s with %5d hosts: median %5d ms (fastest %5d) of %d, against %d hosts %5.2f\n' \
        "$1" "$hosts" "$ms" "$(sort -n "$work/$2.$hosts.ms" | head -1)" "$runs" "${cases[0]}" \
        "$(round_ratio "$2" "$hosts")"
    fi
    echo "  all runs: $(sort -n "$work/$2.$hosts.ms" | tr '\n' ' ')"
  done
}
report "under Wine" wine
wine_ms=$(median <"$work/wine.${cases[0]}.ms")
echo "peer (a bare Win32 window, same run): median ${peer_ms} ms of $runs"
echo "  all runs: $(sort -n "$work/peer.ms" | tr '\n' ' ')"
awk -v w="$wine_ms" -v p="$peer_ms" -v h="${cases[0]}" \
  'BEGIN { if (p > 0) printf "ratio korvello.exe/peer (%d hosts): %.2f\n", h, w / p }'
if [ "$linux_too" = 1 ]; then
  report "on Linux (Qt)" linux
  linux_ms=$(median <"$work/linux.${cases[0]}.ms")
  awk -v w="$wine_ms" -v l="$linux_ms" -v h="${cases[0]}" \
    'BEGIN { if (l > 0) printf "ratio Wine/Linux (%d hosts): %.2f\n", h, w / l }'
else
  echo "Linux figure: build the default preset's korvello first"
fi
if [ "${#cases[@]}" -gt 1 ] && [ "${cases[0]}" -eq 0 ]; then
  echo "(target: 10000 hosts in at most 3 times the start with none)"
fi
rm -rf "$work"
