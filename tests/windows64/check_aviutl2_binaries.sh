#!/bin/sh
# check_aviutl2_binaries.sh PLUGIN...: each AviUtl2 plug-in is PE32+ for
# x86-64, exports exactly the entry points of a generic plug-in and imports
# only from system DLLs.
export LC_ALL=C
status=0
fail() { echo "FAIL $1: $2"; status=1; }
[ $# -gt 0 ] || fail "arguments" "no plug-in to check"
for plugin in "$@"; do
  name=$(basename "$plugin")
  dump=$("${OBJDUMP:-x86_64-w64-mingw32-objdump}" -p "$plugin") || { fail "$name" "objdump failed"; continue; }
  printf '%s\n' "$dump" | grep -q "file format pei-x86-64" || fail "$name" "not PE32+ x86-64"
  exports=$(printf '%s\n' "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep -E '^\s*\[ *[0-9]+\]' | awk '{print $NF}' | sort | tr '\n' ' ')
  expected="GetCommonPluginTable InitializeCache InitializeConfig InitializeLogger InitializePlugin RegisterPlugin RequiredVersion "
  [ "$exports" = "$expected" ] || fail "$name" "exports '$exports', not '$expected'"
  imports=$(printf '%s\n' "$dump" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  # Every PE imports at least kernel32: no DLL Name line means the table went unread.
  [ -n "$imports" ] || fail "$name" "no DLL Name line in the import table"
  for dll in $imports; do
    case "$dll" in
      kernel32.dll|user32.dll|shlwapi.dll|msvcrt.dll|comdlg32.dll) ;;
      *) fail "$name" "imports $dll" ;;
    esac
  done
done
[ $status -eq 0 ] && echo "ok: $*"
exit $status
