#!/bin/sh
# check_package_aviutl2.sh CMAKE ZIP WORK SOURCE AUX2...: the release zip's
# folder aviutl2/ holds each AviUtl2 plug-in of the build byte for byte;
# each is PE32+ for x86-64 and exports the entry points of a generic
# plug-in (tests/windows64/check_aviutl2_binaries.sh); and every box the
# readme's AviUtl2 section lists under a caption is one that the plug-in of
# that caption (Tindrel: tindrel.aux2, Varsk: varsk.aux2) carries, with N
# standing for the frame number and 項目名 for the item. Unzips into WORK.
export LC_ALL=C
[ $# -ge 5 ] || { echo "usage: check_package_aviutl2.sh CMAKE ZIP WORK SOURCE AUX2..." >&2; exit 2; }
cmake=$1 zip=$2 work=$3 source=$4
shift 4
status=0
fail() { echo "FAIL $1: $2"; status=1; }
. "$(dirname "$0")/package_checks.sh"
tab=$(printf '\t')

package=$work/unzipped
unzip_package "$cmake" "$zip" "$package"

for plugin in "$@"; do
  name=$(basename "$plugin")
  cmp -s "$plugin" "$package/aviutl2/$name" || fail "aviutl2/$name" "is not the build's $name"
done
OBJDUMP=${OBJDUMP:-x86_64-w64-mingw32-objdump} \
  sh "$source/tests/windows64/check_aviutl2_binaries.sh" "$package"/aviutl2/*.aux2 ||
  fail aviutl2 "the plug-ins are not what AviUtl2 loads"

readme=$work/readme.txt
tr -d '\r' < "$package/readme.txt" | iconv -f CP932 -t UTF-8 > "$readme" ||
  { echo "FAIL readme.txt: cannot be read"; exit 1; }
grep -qF 'ProgramData\aviutl2\Plugin' "$readme" || fail readme.txt "does not name the plug-in folder"
boxes=$(readme_boxes "$readme" '/^11\. AviUtl2/,$')
[ -n "$boxes" ] || fail readme.txt "lists no AviUtl2 box"
while IFS="$tab" read -r caption text; do
  [ -n "$text" ] || continue
  binary=$package/aviutl2/$(printf '%s' "$caption" | tr 'A-Z' 'a-z').aux2
  pattern=$(box_format "$text" | iconv -f UTF-8 -t CP932)
  [ -f "$binary" ] && grep -aqF -- "$pattern" "$binary" ||
    fail readme.txt "lists a box '$text' that $(basename "$binary") does not show"
done <<BOXES
$boxes
BOXES

[ $status -eq 0 ] && echo "ok: $zip aviutl2/"
exit $status
