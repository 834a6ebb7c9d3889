#!/bin/sh
# check_package_au2pkg_runs.sh CMAKE ZIP WORK SOURCE BUILD64: under 64-bit
# Wine, the plug-ins and templates of the AviUtl2 package, run through the
# AviUtl2 demo with the windows64 lane's hostsim2 (BUILD64), write what the
# build's own AviUtl2 demo writes. Works in WORK; BUILD64/demo is left as
# the build's own demo left it.
export LC_ALL=C
[ $# -eq 5 ] || { echo "usage: check_package_au2pkg_runs.sh CMAKE ZIP WORK SOURCE BUILD64" >&2; exit 2; }
cmake=$1 zip=$2 work=$3 source=$4 build=$5
status=0
fail() { echo "FAIL $1"; status=1; }
. "$(dirname "$0")/package_checks.sh"

package=$work/package
rm -rf "$work/build-demo" "$work/package-demo"
unzip_package "$cmake" "$zip" "$package"
[ -x "$build/bin/hostsim2.exe" ] || { echo "FAIL $build/bin/hostsim2.exe: not built (make package builds it)"; exit 1; }
demo=$(cd "$build" && pwd)/demo

# A 64-bit Wine server of its own for the demo's runs, stopped after them.
demo64() { sh "$source/scripts/with-display64" sh "$source/examples/demo_aviutl2.sh" "$@"; }
demo64 "$build" > "$work/build.out" 2>&1
echo "demo exit $?" >> "$work/build.out"
mv "$demo" "$work/build-demo"
demo64 "$build" "$package" > "$work/package.out" 2>&1
echo "demo exit $?" >> "$work/package.out"
mv "$demo" "$work/package-demo"
cp -R "$work/build-demo" "$demo"

# The two runs differ only in where the plug-ins and templates lie.
unplace() { sed "s/$1/TEMPLATES/g; s/$2/TEMPLATES/g" "$3" > "$4"; }  # unplace PATTERN PATTERN FILE OUT
build_templates=$(sed_pattern "$(dos_path "$(cd "$source/examples" && pwd)")")
build_batch=$(sed_pattern "$(dos_path "$(cd "$source/examples/aviutl2" && pwd)")")
package_templates=$(sed_pattern "$(dos_path "$(cd "$package"/Plugin/* && pwd)")")
unplace "$build_batch" "$build_templates" "$work/build.out" "$work/build.printed"
unplace "$build_batch" "$build_templates" "$work/build-demo/data/varsk.ini" "$work/build.ini"
unplace "$package_templates" "$package_templates" "$work/package.out" "$work/package.printed"
unplace "$package_templates" "$package_templates" "$work/package-demo/data/varsk.ini" "$work/package.ini"
tail -n 1 "$work/build.out" | grep -qx 'demo exit 0' || fail "the build's AviUtl2 demo fails"
grep -q 'LWLibavVideoSource' "$work/build-demo/live.avs" ||
  fail "the build's AviUtl2 demo does not write the L-SMASH Works source line"
diff -u "$work/build.printed" "$work/package.printed" ||
  fail "the package's AviUtl2 demo does not print what the build's prints"
cmp "$work/build.ini" "$work/package.ini" ||
  fail "the package's AviUtl2 demo remembers other paths"
files=$(cd "$work/build-demo" && find . -type f | sort | tr '\n' ' ')
package_files=$(cd "$work/package-demo" && find . -type f | sort | tr '\n' ' ')
[ "$files" = "$package_files" ] ||
  fail "the package's AviUtl2 demo writes '$package_files', not '$files'"
for name in $files; do
  [ "$name" = ./data/varsk.ini ] && continue
  cmp "$work/build-demo/$name" "$work/package-demo/$name" ||
    fail "the package's AviUtl2 demo writes another $name"
done

[ $status -eq 0 ] && echo "ok: $zip"
exit $status
