#!/bin/sh
# make_au2pkg.sh CMAKE DIR NAME ID PACKAGE_INI PACKAGE_TXT LANGUAGE AUX2...
# -- TEXT...: the package that AviUtl2 installs when it is dropped onto its
# preview, DIR/NAME.zip, and the folder DIR/NAME it is made from. The
# plug-ins (.aux2) go byte for byte into Plugin/ID/ and the texts beside
# them; the language file becomes Language/English.ID.aul2; package.ini
# and package.txt lie at the top. Every text, kept in UTF-8 with LF in the
# repository, is written in UTF-8 without a byte order mark, with CR LF,
# as the host's own text files are.
set -e
export LC_ALL=C
. "$(dirname "$0")/text_file.sh"
usage() { echo "usage: make_au2pkg.sh CMAKE DIR NAME ID PACKAGE_INI PACKAGE_TXT LANGUAGE AUX2... -- TEXT..." >&2; exit 2; }
[ $# -ge 9 ] || usage
cmake=$1 dir=$2 name=$3 id=$4 package_ini=$5 package_txt=$6 language=$7
shift 7
case $name in ''|*/*|.|..) usage ;; esac
# The id names folders and a file in the host's data folder.
case $id in ''|.|..|*[!A-Za-z0-9._-]*) usage ;; esac
folder=$dir/$name
rm -rf "$folder" "$folder.zip"
mkdir -p "$folder/Plugin/$id" "$folder/Language"
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  cp "$1" "$folder/Plugin/$id/"
  shift
done
[ $# -gt 0 ] || usage
shift
for text in "$@"; do
  write_text "$text" "$folder/Plugin/$id/$(basename "$text")" UTF-8
done
write_text "$language" "$folder/Language/English.$id.aul2" UTF-8
write_text "$package_ini" "$folder/package.ini" UTF-8
write_text "$package_txt" "$folder/package.txt" UTF-8

cd "$folder"
"$cmake" -E tar cf "../$name.zip" --format=zip -- *
