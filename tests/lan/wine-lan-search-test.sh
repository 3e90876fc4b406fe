#!/usr/bin/env bash
# The real search window under Wine inside the namespace test LAN: it
# proposes the scanner's /24 and lists exactly the devices that answer within
# 5 ms, with their names, and their MACs from the neighbour table; the
# scanner itself in red as "本机".
# Then the results go into the host table (a double-click on the printer's
# row, twice, and "全部添加到主机列表"), into a CSV file ("导出结果…", checked
# byte for byte against the rows found) and show their tooltips.
#   wine-lan-search-test.sh PROBE.exe
# Exit 77 (skipped) when namespaces cannot be made here.
set -uo pipefail
probe=$1
source "$(dirname "${BASH_SOURCE[0]}")/../platform/os/wine-lan.sh"
kv_wine_lan_up lan-search
kv_wine_lan_windows

work=$(mktemp -d)
trap 'rm -rf "$work"; kv_wine_lan_down' EXIT
windows_work="Z:${work//\//\\}"
output=$(in_lan "$probe" 10.77.0.50 "$windows_work" "$windows_work\\lan.csv")
echo "$output"

tab=$'\t'
row() {  # red name address mac remark: one row, whatever its number
  check "^row${tab}$1${tab}[0-9]+${tab}$2${tab}${3//./\\.}${tab}$4${tab}$5\$"
}
check "^range${tab}10\.77\.0\.1${tab}10\.77\.0\.254\$"
# Enabled boxes, search on, stop off, "已停止", empty counts and label, bar at 0.
check "^state${tab}1${tab}1${tab}0${tab}已停止${tab}${tab}${tab}0${tab}0${tab}[0-9.e+-]+${tab}1\$"
row 0 kv-gateway 10.77.0.1 02-4B-56-00-00-01 ''
row 0 kv-nas01 10.77.0.2 02-4B-56-00-00-02 ''
row 0 '' 10.77.0.3 '' ''    # without a reverse name there is no MAC either
row 0 kv-printer 10.77.0.50 02-4B-56-00-00-32 ''
row 0 '' 10.77.0.99 '' ''
row 0 kv-cam 10.77.0.101 02-4B-56-00-00-65 ''
row 1 kv-scanner 10.77.0.100 02-4B-56-00-00-64 本机
# The two slow devices answer after 20 ms: no row for them.
rows=$(grep -c "^row${tab}" <<<"$output")
if [ "$rows" -ne 7 ]; then
  echo "FAILED: 7 rows expected, $rows found"
  kv_failed=1
fi

# The printer by its double-click, then the six others; the second
# double-click finds it there.
[ "$(grep -m1 "^host${tab}" <<<"$output")" = "host${tab}kv-printer${tab}10.77.0.50" ] ||
  { echo "FAILED: the printer's row is not the first host row"; kv_failed=1; }
hosts=$(grep -c "^host${tab}" <<<"$output")
[ "$hosts" -eq 7 ] || { echo "FAILED: 7 host rows expected, $hosts found"; kv_failed=1; }
host_row() {  # alias address
  check "^host${tab}$1${tab}${2//./\\.}\$"
}
host_row kv-gateway 10.77.0.1
host_row kv-nas01 10.77.0.2
host_row '' 10.77.0.3
host_row '' 10.77.0.99
host_row kv-cam 10.77.0.101
host_row kv-scanner 10.77.0.100
[ "$(grep "^message${tab}" <<<"$output")" = "message${tab}要测试的主机已存在
message${tab}已添加到主机列表：6 个；已在主机列表中：1 个" ] ||
  { echo "FAILED: the messages"; kv_failed=1; }
# The lab's MACs are locally administered; rows without MAC have no tooltip.
check "^tip${tab}10\.77\.0\.50${tab}本地管理的地址（可能是随机 MAC）\$"
tips=$(grep -c "^tip${tab}[0-9.]*${tab}本地管理的地址（可能是随机 MAC）\$" <<<"$output")
[ "$tips" -eq 5 ] || { echo "FAILED: 5 local-address tooltips expected, $tips found"; kv_failed=1; }
check "^tip${tab}10\.77\.0\.3${tab}\$"

# The file: the rows found in the grid's order, no maker for the lab's MACs.
{
  printf '\xEF\xBB\xBF序号,主机名,IP地址,MAC地址,备注,厂商\r\n'
  grep "^row${tab}" <<<"$output" | cut -f3- | tr '\t' ',' | sed 's/$/,\r/'
} >"$work/expected.csv"
cmp "$work/expected.csv" "$work/lan.csv" ||
  { echo "FAILED: the exported file differs from the rows found"; kv_failed=1; }
exit $kv_failed
