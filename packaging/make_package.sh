#!/bin/sh
# make_package.sh CMAKE DIR NAME PLUGIN... -- TEXT... [-- AVIUTL2_PLUGIN...]:
# the release package
# DIR/NAME and its zip DIR/NAME.zip. The folder gets each plug-in as
# BASE.auf, byte for byte (AviUtl lists filter plug-ins from that extension
# only), and each text, kept in UTF-8 with LF in the repository, in code
# page 932 with CR LF, as an editor on Windows saves it. The zip holds the
# same files at its top level, made with CMake's own archiver. The AviUtl2
# plug-ins (.aux2) go, byte for byte, into its folder aviutl2/.
set -e
export LC_ALL=C  # sed below works on bytes, not characters
usage() { echo "usage: make_package.sh CMAKE DIR NAME PLUGIN... -- TEXT... [-- AVIUTL2_PLUGIN...]" >&2; exit 2; }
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

cr=$(printf '\r')
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  text=$1
  shift
  base=$(basename "$text")
  # A CR already there would end up as CR CR LF.
  if grep -q "$cr" "$text"; then
    echo "make_package.sh: $text: has CR bytes; keep it with LF line ends" >&2
    exit 1
  fi
  # Through a file: a failed conversion must stop the package, and in a
  # pipe its status would be lost.
  iconv -f UTF-8 -t CP932 "$text" > "$folder/$base.cp932"
  sed 's/$/\r/' "$folder/$base.cp932" > "$folder/$base"
  rm "$folder/$base.cp932"
done

# The AviUtl2 plug-ins.
if [ $# -gt 0 ]; then
  shift
  mkdir -p "$folder/aviutl2"
  for plugin in "$@"; do
    cp "$plugin" "$folder/aviutl2/"
  done
fi

cd "$folder"
"$cmake" -E tar cf "../$name.zip" --format=zip -- *
