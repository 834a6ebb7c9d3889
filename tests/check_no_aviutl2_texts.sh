#!/bin/sh
# check_no_aviutl2_texts.sh TEXTS PLUGIN... -- AVIUTL2_PLUGIN...: the texts
# of TEXTS (the AviUtl2 plug-ins' own, one "#define NAME "text"" a line, in
# UTF-8) in code page 932, as the build compiles them, must occur in no
# 32-bit PLUGIN. Each must occur in some AVIUTL2_PLUGIN, so that the bytes
# looked for are the ones the build makes; a TEXTS without texts fails.
export LC_ALL=C  # bytes, not characters, are matched below
texts=$1; shift
plugins=
while [ $# -gt 0 ] && [ "$1" != "--" ]; do plugins="$plugins $1"; shift; done
[ "$1" = "--" ] && shift
aviutl2_plugins="$*"
status=0
fail() { echo "FAIL $1"; status=1; }
[ -n "$plugins" ] || fail "no 32-bit plug-in given"
[ -n "$aviutl2_plugins" ] || fail "no AviUtl2 plug-in given"
for plugin in $plugins $aviutl2_plugins; do
  [ -f "$plugin" ] || fail "$plugin: no such file"
done
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
count=0
# The literal of each #define line; a text holds no quote of its own.
sed -n 's/^#define [A-Z_][A-Z0-9_]* "\(.*\)"$/\1/p' "$texts" > "$scratch/texts"
while IFS= read -r text; do
  count=$((count + 1))
  pattern="$scratch/pattern"
  printf '%s\n' "$text" | iconv -f UTF-8 -t CP932 > "$pattern" || { fail "not code page 932: $text"; continue; }
  found=
  for plugin in $aviutl2_plugins; do
    grep -q -a -F -f "$pattern" "$plugin" && found=yes
  done
  [ -n "$found" ] || fail "in no AviUtl2 plug-in: $text"
  for plugin in $plugins; do
    grep -q -a -F -f "$pattern" "$plugin" && fail "$(basename "$plugin") carries: $text"
  done
done < "$scratch/texts"
[ "$count" -gt 0 ] || fail "no texts in $texts"
[ $status -eq 0 ] && echo "ok: $count texts in none of$plugins"
exit $status
