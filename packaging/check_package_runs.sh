#!/bin/sh
# check_package_runs.sh CMAKE ZIP WORK SOURCE BUILD ENCODER: under Wine, the
# plug-ins and templates of the release zip, run through the demo, write
# what the build's own demo ("make demo-windows") writes; and the batch
# file made from the packaged batch template runs in cmd, starting the
# encoder (ENCODER holds a stand-in x264.exe) in the script's folder with
# the script's names. Works in WORK; BUILD/demo is left as the build's own
# demo left it.
export LC_ALL=C
[ $# -eq 6 ] || { echo "usage: check_package_runs.sh CMAKE ZIP WORK SOURCE BUILD ENCODER" >&2; exit 2; }
cmake=$1 zip=$2 work=$3 source=$4 build=$5 encoder=$6
status=0
fail() { echo "FAIL $1"; status=1; }
. "$(dirname "$0")/package_checks.sh"

package=$work/package
rm -rf "$work/build-demo" "$work/package-demo"
unzip_package "$cmake" "$zip" "$package"
demo=$(cd "$build" && pwd)/demo

sh "$source/examples/demo.sh" windows "$build" > "$work/build.out" 2>&1
echo "demo exit $?" >> "$work/build.out"
mv "$demo" "$work/build-demo"
sh "$source/examples/demo.sh" windows "$build" "$package" > "$work/package.out" 2>&1
echo "demo exit $?" >> "$work/package.out"

# The batch file as cmd runs it, from its own folder, with the stand-in
# encoder on the PATH.
(cd "$demo" && WINEPATH=$(dos_path "$encoder") "$source/scripts/wine-run" cmd /c live_part1.bat \
  < /dev/null > "$work/batch.out" 2> "$work/batch.err")
mv "$demo" "$work/package-demo"
cp -R "$work/build-demo" "$demo"

# The two runs differ only in where the templates lie.
unplace() { sed "s/$1/TEMPLATES/g" "$2" > "$3"; }  # unplace PATTERN FILE OUT
build_templates=$(sed_pattern "$(dos_path "$(cd "$source/examples" && pwd)")")
package_templates=$(sed_pattern "$(dos_path "$(cd "$package" && pwd)")")
unplace "$build_templates" "$work/build.out" "$work/build.printed"
unplace "$build_templates" "$work/build-demo/hostsim.ini" "$work/build.ini"
unplace "$package_templates" "$work/package.out" "$work/package.printed"
unplace "$package_templates" "$work/package-demo/hostsim.ini" "$work/package.ini"
tail -n 1 "$work/build.out" | grep -qx 'demo exit 0' || fail "the build's demo fails"
diff -u "$work/build.printed" "$work/package.printed" ||
  fail "the package's demo does not print what the build's demo prints"
cmp "$work/build.ini" "$work/package.ini" ||
  fail "the package's demo keeps other ini strings"
files=$(ls "$work/build-demo" | tr '\n' ' ')
package_files=$(ls "$work/package-demo" | tr '\n' ' ')
[ "$files" = "$package_files" ] ||
  fail "the package's demo writes '$package_files', not '$files'"
for name in $files; do
  [ "$name" = hostsim.ini ] && continue
  cmp "$work/build-demo/$name" "$work/package-demo/$name" ||
    fail "the package's demo writes another $name"
done

printf '%s\n' "x264 started in $(dos_path "$demo")" "[--crf]" "[20]" "[--output]" \
  "[live_part1.mp4]" "[live_part1.avs]" > "$work/batch.expected"
tr -d '\r' < "$work/batch.out" | diff -u "$work/batch.expected" - ||
  { cat "$work/batch.err"; fail "live_part1.bat from the packaged template does not run as a batch file"; }

[ $status -eq 0 ] && echo "ok: $zip"
exit $status
