#!/bin/sh
# demo.sh LANE BUILD [PACKAGE]: the three plug-ins run through hostsim on
# the example session, as "make demo" (LANE native) and "make demo-windows"
# (LANE windows, under Wine) show them. Writes into BUILD/demo. With
# PACKAGE, an unzipped release package, its plug-ins and templates run
# instead of the build's and those of examples/ (the package test checks
# that both write the same).
set -e
lane=$1
build=$(cd "$2" && pwd)
examples=$(cd "$(dirname "$0")" && pwd)
out=$build/demo
rm -rf "$out"
mkdir -p "$out"
cd "$out"

if [ "$lane" = windows ]; then
  hostsim() { "$examples/../scripts/wine-run" "$build/bin/hostsim.exe" "$@"; }
else
  hostsim() { "$build/bin/hostsim" "$@"; }
fi
plugins=$build/plugins varsk=varsk.dll templates=$examples
if [ -n "${3:-}" ]; then
  plugins=$(cd "$3" && pwd) varsk=varsk.auf templates=$plugins
fi
session=$examples/session.json

step() { printf '\n===== %s\n' "$1"; }

step "AviSynth: a script from examples/avisynth_template.txt (the selection: the first capture, cut three ways)"
hostsim --ini hostsim.ini --open "$templates/avisynth_template.txt" --save "$out/live_part1.avs" \
  "$plugins/$varsk" "$session"

step "AviSynth again: a batch file from examples/batch_template.txt (the last script's folder is offered)"
hostsim --ini hostsim.ini --open "$templates/batch_template.txt" --save "$out/live_part1.bat" \
  "$plugins/$varsk" "$session"

step "Trim: the Trim list of the selection on the clipboard"
hostsim --clipboard trim.txt "$plugins/tindrel.auf" "$session"

step "フィルタ設定: the active filters' settings on the clipboard"
hostsim --clipboard filters.txt "$plugins/omblet.auf" "$session"

printf '\nEverything the demo wrote is in %s.\n' "$out"
