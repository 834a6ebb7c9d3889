# Sourced by the packaging scripts. write_text SOURCE DEST ENCODING: SOURCE,
# kept in UTF-8 with LF in the repository, written to DEST in ENCODING
# (CP932 or UTF-8) with CR LF line ends, as an editor on Windows saves it.
# Stops the script (set -e) on a text that cannot be written so.
write_text() {
  # A CR already there would end up as CR CR LF.
  if grep -q "$(printf '\r')" "$1"; then
    echo "$0: $1: has CR bytes; keep it with LF line ends" >&2
    exit 1
  fi
  if [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = efbbbf ]; then
    echo "$0: $1: starts with a byte order mark; keep it without" >&2
    exit 1
  fi
  # Through a file: a failed conversion must stop the package, and in a
  # pipe its status would be lost.
  iconv -f UTF-8 -t "$3" "$1" > "$2.converted"
  LC_ALL=C sed 's/$/\r/' "$2.converted" > "$2"
  rm "$2.converted"
}
