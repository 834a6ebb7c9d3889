#!/bin/sh
# check_package_contents.sh CMAKE ZIP WORK SOURCE PLUGIN...: the release zip
# holds exactly the plug-ins, the readme, the example templates and the
# licence, and in aviutl2/ the AviUtl2 plug-ins and template. Each plug-in is its build's binary byte for byte, under BASE.auf;
# each text decodes as code page 932, has CR LF line ends only and says
# exactly what its UTF-8 source in SOURCE says. The readme names the three
# menu entries and every template code, and each box text it lists is one
# that the plug-in of that caption carries. Unzips into WORK/unzipped.
export LC_ALL=C  # bytes throughout; the Japanese is matched as bytes
[ $# -ge 5 ] || { echo "usage: check_package_contents.sh CMAKE ZIP WORK SOURCE PLUGIN..." >&2; exit 2; }
cmake=$1 zip=$2 work=$3 source=$4
shift 4
status=0
fail() { echo "FAIL $1: $2"; status=1; }
. "$(dirname "$0")/package_checks.sh"
cr=$(printf '\r')
tab=$(printf '\t')

package=$work/unzipped
unzip_package "$cmake" "$zip" "$package"

entries=$("$cmake" -E tar tf "$zip" | sort | tr '\n' ' ')
expected="LICENSE avisynth_template.txt aviutl2/ aviutl2/avisynth_template.txt aviutl2/tindrel.aux2 aviutl2/varsk.aux2 batch_template.txt omblet.auf readme.txt tindrel.auf varsk.auf "
[ "$entries" = "$expected" ] || fail "$zip" "holds '$entries', not '$expected'"

for plugin in "$@"; do
  name=$(basename "$plugin")
  cmp -s "$plugin" "$package/${name%.*}.auf" || fail "${name%.*}.auf" "is not the build's $name"
done

# Each text against its source; the decoded copy, with LF line ends, is
# kept as NAME.lf.
while read -r name origin; do
  text=$package/$name
  [ -f "$text" ] || continue  # told above
  iconv -f CP932 -t UTF-8 "$text" > "$text.utf8" ||
    { fail "$name" "does not decode as code page 932"; continue; }
  lines=$(wc -l < "$text")
  crlf_lines=$(grep -c "$cr\$" "$text")
  crs=$(tr -cd '\r' < "$text" | wc -c)
  last=$(tail -c 2 "$text" | od -An -tx1 | tr -d ' ')
  [ "$crlf_lines" -eq "$lines" ] && [ "$crs" -eq "$lines" ] && [ "$last" = 0d0a ] ||
    fail "$name" "has line ends other than CR LF ($lines LF, $crs CR, $crlf_lines lines end in CR LF)"
  tr -d '\r' < "$text.utf8" > "$text.lf"
  cmp -s "$text.lf" "$source/$origin" ||
    fail "$name" "does not say what $origin says"
done <<TEXTS
readme.txt packaging/readme.txt
LICENSE LICENSE
avisynth_template.txt examples/avisynth_template.txt
aviutl2/avisynth_template.txt examples/aviutl2/avisynth_template.txt
batch_template.txt examples/batch_template.txt
TEXTS

readme=$package/readme.txt.lf
[ -f "$readme" ] || { echo "FAIL readme.txt: cannot be read"; exit 1; }
while read -r words; do
  grep -qF -- "$words" "$readme" || fail readme.txt "does not name '$words'"
done <<WORDS
ファイル → エクスポート → AviSynth
ファイル → エクスポート → Trim
ファイル → エクスポート → フィルタ設定
%V
%U
%v
%u
%S
%R
%s
%r
%T
%t
%%
Trim(0,-1)
input_file
output_file
WORDS

# The boxes of section 8: under a heading "...（タイトル「Caption」）", one
# line "  「text」" per box. The plug-in of caption Varsk is varsk.auf, and
# so on.
boxes=$(readme_boxes "$readme" '/^8\. /,/^9\. /')
[ -n "$boxes" ] || fail readme.txt "lists no box"
while IFS="$tab" read -r caption text; do
  [ -n "$text" ] || continue
  binary=$package/$(printf '%s' "$caption" | tr 'A-Z' 'a-z').auf
  bytes=$(printf '%s' "$text" | iconv -f UTF-8 -t CP932)
  [ -f "$binary" ] && grep -aqF -- "$bytes" "$binary" ||
    fail readme.txt "lists a box '$text' that $(basename "$binary") does not show"
done <<BOXES
$boxes
BOXES

[ $status -eq 0 ] && echo "ok: $zip"
exit $status
