#!/bin/sh
# demo_aviutl2.sh BUILD [PACKAGE]: the two AviUtl2 plug-ins (varsk.aux2,
# tindrel.aux2) run through hostsim2 on the example scene
# examples/session_aviutl2.json, under 64-bit Wine, as "make demo-windows"
# shows them after the 1.x ones. Writes into BUILD/demo. With PACKAGE, an
# unzipped AviUtl2 package, the plug-ins and templates of its one folder
# below Plugin run instead of the build's and those of examples/ (the
# package test checks that both write the same).
set -e
build=$(cd "$1" && pwd)
examples=$(cd "$(dirname "$0")" && pwd)
out=$build/demo
rm -rf "$out"
mkdir -p "$out"
cd "$out"

hostsim2() { "$examples/../scripts/wine64-run" "$build/bin/hostsim2.exe" "$@"; }
plugins=$build/plugins script_template=$examples/aviutl2/avisynth_template.txt
batch_template=$examples/batch_template.txt
if [ -n "${2:-}" ]; then
  plugins=$(cd "$2"/Plugin/* && pwd)
  script_template=$plugins/avisynth_template.txt batch_template=$plugins/batch_template.txt
fi
session=$examples/session_aviutl2.json

step() { printf '\n===== %s\n' "$1"; }

step "AviUtl2, AviSynth: a script from examples/aviutl2/avisynth_template.txt (one capture cut into five objects on two layers)"
hostsim2 --app-data data --open "$script_template" --save "$out/live.avs" \
  "$plugins/varsk.aux2" "$session"

step "AviUtl2, AviSynth again: a batch file (the last template and script remembered in data/varsk.ini)"
hostsim2 --app-data data --open "$batch_template" --save "$out/live.bat" \
  "$plugins/varsk.aux2" "$session"

step "AviUtl2, Trim: the Trim list of the timeline on the clipboard"
hostsim2 --clipboard trim.txt "$plugins/tindrel.aux2" "$session"

printf '\nEverything the AviUtl2 demo wrote is in %s.\n' "$out"
