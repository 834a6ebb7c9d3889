# Sourced by the package checks: the steps more than one of them takes.

# unzip_package CMAKE ZIP DIR: DIR emptied and ZIP unpacked into it; the
# check stops when it cannot be.
unzip_package() {
  rm -rf "$3"
  mkdir -p "$3"
  (cd "$3" && "$1" -E tar xf "$2") || { echo "FAIL $2: cannot be unzipped"; exit 1; }
}

# The DOS form in which Wine shows a path of this machine.
dos_path() { printf 'Z:%s' "$1" | tr / '\\'; }

# A text as a sed pattern that matches it literally.
sed_pattern() { printf '%s' "$1" | sed 's/[][\\.*^$/]/\\&/g'; }

# readme_boxes README RANGE: the boxes the readme (UTF-8, LF) lists in the
# lines of the sed address RANGE: under a heading "...（タイトル「Caption」）",
# one line "  「text」" per box; printed as "Caption<TAB>text" lines.
readme_boxes() {
  sed -n "$2p" "$1" | awk '
    /（タイトル「/ { caption = $0; sub(/.*（タイトル「/, "", caption); sub(/」）.*/, "", caption); next }
    /^  「.*」$/ { text = $0; sub(/^  「/, "", text); sub(/」$/, "", text); print caption "\t" text }'
}

# box_format TEXT: a box of the readme as the code keeps its text: the
# frame N as %d, the item's name 「項目名」 as 「%s」.
box_format() { printf '%s' "$1" | sed 's/フレーム N /フレーム %d /; s/「項目名」/「%s」/'; }
