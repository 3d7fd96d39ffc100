#!/usr/bin/env bash
# Fails when one strong symbol is defined in two object files of our static libraries. The linker
# takes the first definition it meets and drops the other without a word, so an edit to the
# dropped one does nothing. Inline functions, templates and their statics are weak or unique
# (nm types W, V, u) and may appear in many objects; only strong text, data and bss count.
# Usage: check_duplicate_symbols.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}

mapfile -t libraries < <(find "$build" -name '*.a' -not -path '*/_deps/*' | sort)
if [ ${#libraries[@]} -eq 0 ]; then
  echo "no static libraries under $build" >&2
  exit 1
fi

# "archive:member: address type name" for every defined symbol (objects without any only make nm
# say so); keep "name archive:member" of the strong global ones.
listing=$(nm -A --defined-only "${libraries[@]}" 2> >(grep -v ': no symbols$' >&2)) ||
  { echo "nm could not read the libraries under $build" >&2; exit 1; }
duplicates=$(awk 'NF >= 3 && $(NF-1) ~ /^[TDBRGS]$/ { sub(/:[^:]*$/, "", $1); print $NF, $1 }' \
    <<<"$listing" |
  sort |
  awk '$1 == name { if (!shown) print first; print; shown = 1; next }
       { name = $1; first = $0; shown = 0 }')

if [ -n "$duplicates" ]; then
  echo "symbols defined in more than one object file:" >&2
  if command -v c++filt >/dev/null; then
    echo "$duplicates" | c++filt >&2
  else
    echo "$duplicates" >&2
  fi
  exit 1
fi
echo "no symbol is defined twice in ${#libraries[@]} libraries"
