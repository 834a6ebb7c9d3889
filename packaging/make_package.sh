#!/bin/sh
# make_package.sh CMAKE DIR NAME PLUGIN... -- TEXT... [-- AVIUTL2_PLUGIN...
# [-- AVIUTL2_TEXT...]]: the release package DIR/NAME and its zip
# DIR/NAME.zip. The folder gets each plug-in as BASE.auf, byte for byte
# (AviUtl lists filter plug-ins from that extension only), and each text,
# kept in UTF-8 with LF in the repository, in code page 932 with CR LF, as
# an editor on Windows saves it. The zip holds the same files at its top
# level, made with CMake's own archiver. The AviUtl2 plug-ins (.aux2) go,
# byte for byte, into its folder aviutl2/, and the AviUtl2 texts beside
# them as the other texts are written.
set -e
export LC_ALL=C  # sed works on bytes, not characters
. "$(dirname "$0")/text_file.sh"
usage() { echo "usage: make_package.sh CMAKE DIR NAME PLUGIN... -- TEXT... [-- AVIUTL2_PLUGIN... [-- AVIUTL2_TEXT...]]" >&2; exit 2; }
[ $# -ge 5 ] || usage
cmake=$1 dir=$2 name=$3
shift 3
case $name in ''|*/*|.|..) usage ;; esac
folder=$dir/$name
rm -rf "$folder" "$folder.zip"
mkdir -p "$folder"
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  plugin=$(basename "$1")
  cp "$1" "$folder/${plugin%.*}.auf"
  shift
done
[ $# -gt 0 ] || usage
shift

while [ $# -gt 0 ] && [ "$1" != -- ]; do
  write_text "$1" "$folder/$(basename "$1")" CP932
  shift
done

if [ $# -gt 0 ]; then
  shift
  mkdir -p "$folder/aviutl2"
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    cp "$1" "$folder/aviutl2/"
    shift
  done
  [ $# -eq 0 ] || shift
  for text in "$@"; do
    write_text "$text" "$folder/aviutl2/$(basename "$text")" CP932
  done
fi

cd "$folder"
"$cmake" -E tar cf "../$name.zip" --format=zip -- *
