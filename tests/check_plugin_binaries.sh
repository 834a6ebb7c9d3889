#!/bin/sh
# check_plugin_binaries.sh LANE PLUGIN...: each plug-in binary exports exactly
# GetFilterTable; a Windows one is PE32 for i386 and imports only from
# system DLLs (no C or C++ runtime DLL of the toolchain).
export LC_ALL=C  # the tools' own words are matched below
lane=$1; shift
status=0
fail() { echo "FAIL $1: $2"; status=1; }
[ $# -gt 0 ] || fail "arguments" "no plug-in to check"
for plugin in "$@"; do
  name=$(basename "$plugin")
  if [ "$lane" = windows ]; then
    dump=$("${OBJDUMP:-i686-w64-mingw32-objdump}" -p "$plugin") || { fail "$name" "objdump failed"; continue; }
    printf "%s\n" "$dump" | grep -q "file format pei-i386" || fail "$name" "not PE32 i386"
    # The export name table: lines "[ n] Name" after "[Ordinal/Name Pointer] Table".
    exports=$(printf '%s\n' "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep -E '^\s*\[ *[0-9]+\]' | awk '{print $NF}' | sort | tr '\n' ' ')
    [ "$exports" = "GetFilterTable " ] || fail "$name" "exports '$exports'"
    imports=$(printf '%s\n' "$dump" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
    # Every PE imports at least kernel32: no DLL Name line means the table went unread.
    [ -n "$imports" ] || fail "$name" "no DLL Name line in the import table"
    for dll in $imports; do
      case "$dll" in
        kernel32.dll|user32.dll|shlwapi.dll|msvcrt.dll|advapi32.dll|gdi32.dll) ;;
        *) fail "$name" "imports $dll" ;;
      esac
    done
  else
    exports=$(nm -D --defined-only "$plugin" | awk '{print $NF}' | sort | tr '\n' ' ')
    [ "$exports" = "GetFilterTable " ] || fail "$name" "defines '$exports'"
  fi
done
[ $status -eq 0 ] && echo "ok: $*"
exit $status
