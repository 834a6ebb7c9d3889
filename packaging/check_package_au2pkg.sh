#!/bin/sh
# check_package_au2pkg.sh CMAKE ZIP WORK SOURCE ID VERSION MADE AUX2...: the
# AviUtl2 package holds exactly Plugin/ID/ (the build's plug-ins byte for
# byte, the two templates, the readme, the licence), Language/English.ID.aul2,
# package.ini and package.txt. Each text is UTF-8 without a byte order mark
# with CR LF line ends only, and says what its source (in SOURCE, or in MADE
# for the two filled in by the build) says. package.ini has exactly the keys
# the host reads, the id and the version. The language file has a section
# per plug-in, every key a text that plug-in carries, every value English
# with the key's %d and %s in the same order, and an entry for every box the
# readme lists for AviUtl2. Unzips into WORK/unzipped.
export LC_ALL=C
[ $# -ge 9 ] || { echo "usage: check_package_au2pkg.sh CMAKE ZIP WORK SOURCE ID VERSION MADE AUX2..." >&2; exit 2; }
cmake=$1 zip=$2 work=$3 source=$4 id=$5 version=$6 made=$7
shift 7
status=0
fail() { echo "FAIL $1: $2"; status=1; }
. "$(dirname "$0")/package_checks.sh"
cr=$(printf '\r')
tab=$(printf '\t')
hex() { od -An -v -tx1 | tr -d ' \n'; }  # stdin's bytes as one hex string

package=$work/unzipped
unzip_package "$cmake" "$zip" "$package"

plugin_dir=Plugin/$id
language=Language/English.$id.aul2
entries=$("$cmake" -E tar tf "$zip" | sort | tr '\n' ' ')
expected=$(printf '%s\n' Language/ "$language" Plugin/ "$plugin_dir/" "$plugin_dir/LICENSE" \
  "$plugin_dir/avisynth_template.txt" "$plugin_dir/batch_template.txt" "$plugin_dir/readme.txt" \
  "$plugin_dir/tindrel.aux2" "$plugin_dir/varsk.aux2" package.ini package.txt | sort | tr '\n' ' ')
[ "$entries" = "$expected" ] || fail "$zip" "holds '$entries', not '$expected'"

for plugin in "$@"; do
  name=$(basename "$plugin")
  cmp -s "$plugin" "$package/$plugin_dir/$name" || fail "$plugin_dir/$name" "is not the build's $name"
done

# Each text against its source; the copy with LF line ends is kept as
# NAME.lf.
while read -r name origin; do
  text=$package/$name
  [ -f "$text" ] || continue  # told above
  [ "$(head -c 3 "$text" | hex)" != efbbbf ] || fail "$name" "starts with a byte order mark"
  iconv -f UTF-8 -t UTF-8 "$text" > /dev/null 2>&1 || fail "$name" "is not UTF-8"
  lines=$(wc -l < "$text")
  crlf_lines=$(grep -c "$cr\$" "$text")
  crs=$(tr -cd '\r' < "$text" | wc -c)
  last=$(tail -c 2 "$text" | hex)
  [ "$crlf_lines" -eq "$lines" ] && [ "$crs" -eq "$lines" ] && [ "$last" = 0d0a ] ||
    fail "$name" "has line ends other than CR LF ($lines LF, $crs CR, $crlf_lines lines end in CR LF)"
  tr -d '\r' < "$text" > "$text.lf"
  cmp -s "$text.lf" "$origin" || fail "$name" "does not say what $origin says"
done <<TEXTS
$plugin_dir/avisynth_template.txt $source/examples/aviutl2/avisynth_template.txt
$plugin_dir/batch_template.txt $source/examples/batch_template.txt
$plugin_dir/readme.txt $source/packaging/readme.txt
$plugin_dir/LICENSE $source/LICENSE
$language $source/packaging/aviutl2/English.aul2
package.ini $made/package.ini
package.txt $made/package.txt
TEXTS

# varsk.aux2 writes the paths in the system's code page around the
# template's own bytes: a template in plain ASCII reads the same in both.
for template in avisynth_template.txt batch_template.txt; do
  ! grep -q '[^ -~]' "$package/$plugin_dir/$template.lf" ||
    fail "$plugin_dir/$template" "has characters other than ASCII"
done

ini=$package/package.ini.lf
[ "$(head -n 1 "$ini")" = '[package]' ] || fail package.ini "does not start with [package]"
keys=$(sed -n '2,$p' "$ini" | sed 's/=.*//' | sort | tr '\n' ' ')
[ "$keys" = "id information name uninstallSubFolderFile " ] ||
  fail package.ini "has the keys '$keys', not 'id information name uninstallSubFolderFile '"
grep -qx "id=$id" "$ini" || fail package.ini "does not give the id $id"
grep -qx 'uninstallSubFolderFile=1' "$ini" || fail package.ini "does not remove the files below Plugin/$id at uninstall"
grep -qx 'name=..*' "$ini" || fail package.ini "has no name"
grep -q "^information=.* v$(printf '%s' "$version" | sed 's/\./\\./g')\( \|\$\)" "$ini" ||
  fail package.ini "does not give the version $version in its information"
! grep -q '[^ -~]' "$ini" || fail package.ini "has characters other than ASCII"

for words in "エクスポート → Trim" "エクスポート → AviSynth" "Export > Trim" "Export > AviSynth" \
             "Plugin\\$id" readme.txt avisynth_template.txt batch_template.txt; do
  grep -qF -- "$words" "$package/package.txt.lf" || fail package.txt "does not name '$words'"
done

# The language file: TAB-separated section, key, value per entry.
aul2=$package/$language.lf
entries=$work/language.entries
awk -v file="$language" '
  /^;/ || /^$/ { next }
  /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
  section == "" || index($0, "=") < 2 || index($0, "=") == length($0) {
    print "FAIL " file ": the line \"" $0 "\" is no entry of a section" > "/dev/stderr"; next }
  { n = index($0, "="); print section "\t" substr($0, 1, n - 1) "\t" substr($0, n + 1) }' \
  "$aul2" > "$entries" 2> "$work/language.errors"
[ -s "$work/language.errors" ] && { cat "$work/language.errors"; status=1; }
sections=$(grep '^\[' "$aul2" | tr '\n' ' ')
[ "$sections" = "[tindrel.aux2] [varsk.aux2] " ] ||
  fail "$language" "has the sections '$sections', not '[tindrel.aux2] [varsk.aux2] '"
duplicates=$(cut -f 1,2 "$entries" | sort | uniq -d)
[ -z "$duplicates" ] || fail "$language" "gives twice: $duplicates"
for plugin in tindrel varsk; do
  binary=$package/$plugin_dir/$plugin.aux2
  [ -f "$binary" ] || continue
  hex < "$binary" > "$work/$plugin.hex"
done
while IFS="$tab" read -r section key value; do
  ! printf '%s' "$value" | grep -q '[^ -~]' || fail "$language" "[$section] $key: '$value' is not English"
  [ "$(printf '%s' "$key" | grep -o '%[ds]' | tr -d '\n')" = \
    "$(printf '%s' "$value" | grep -o '%[ds]' | tr -d '\n')" ] ||
    fail "$language" "[$section] $key: '$value' has other %d and %s"
  # The plug-in carries the key in code page 932, UTF-16 or UTF-8.
  carried=no
  for encoding in CP932 UTF-16LE UTF-8; do
    pattern=$(printf '%s' "$key" | iconv -f UTF-8 -t $encoding | hex)
    grep -qF -- "$pattern" "$work/${section%.aux2}.hex" 2>/dev/null && carried=yes
  done
  [ $carried = yes ] || fail "$language" "[$section] $key: ${section} shows no such text"
done < "$entries"

readme=$package/$plugin_dir/readme.txt.lf
for words in .au2pkg.zip "Plugin\\$id" "English.$id.aul2"; do
  grep -qF -- "$words" "$readme" || fail readme.txt "does not name '$words'"
done

# Every AviUtl2 box the readme lists has its English text.
boxes=$(readme_boxes "$readme" '/^11\. AviUtl2/,$')
[ -n "$boxes" ] || fail readme.txt "lists no AviUtl2 box"
while IFS="$tab" read -r caption text; do
  [ -n "$text" ] || continue
  section=$(printf '%s' "$caption" | tr 'A-Z' 'a-z').aux2
  key=$(box_format "$text")
  grep -qF -- "$section$tab$key$tab" "$entries" || fail "$language" "[$section] has no English for '$key'"
done <<BOXES
$boxes
BOXES

[ $status -eq 0 ] && echo "ok: $zip"
exit $status
