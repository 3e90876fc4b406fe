#!/usr/bin/env bash
# Runs a Windows test program under Wine with another system locale, so that
# the conversions at the edge of Windows meet code pages other than GBK: Wine
# takes the ANSI and OEM code pages from the Unix locale (en_US.UTF-8 gives
# 1252 and 437, zh_TW.UTF-8 950 and 950).
#   wine-locale-test.sh LOCALE PROGRAM.exe [ARGUMENTS...]
# Exit 77 (skipped) when the locale is not generated here.
set -uo pipefail
locale=$1
shift
KV_WINE_LANG=$locale source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/wine-env"
wanted=$(tr '[:upper:]' '[:lower:]' <<<"${locale/-/}")
if ! locale -a | tr '[:upper:]' '[:lower:]' | grep -qx "$wanted"; then
  echo "skipped: the locale $locale is not generated here (/etc/locale.gen, locale-gen)"
  exit 77
fi
kv_wine_prefix || exit 1
exec "$KV_WINE_LOADER" "$@"
