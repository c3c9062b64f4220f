#!/bin/sh
# Makes po/tovarin.pot from the texts the sources mark for the catalogue, and
# merges every catalogue named in po/LINGUAS with it.
#   scripts/update-pot.sh           write them
#   scripts/update-pot.sh --check   write nothing; fail when the template or a
#                                   catalogue is not what it would write, or a
#                                   catalogue has fuzzy entries
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
check=0
[ "${1:-}" = --check ] && check=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

# The programs' sources, all under src/.
find src -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort >"$work/files"
xgettext --files-from="$work/files" --output="$work/tovarin.pot" \
  --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --keyword=translated_plural:1,2 \
  --add-comments=TRANSLATORS: --add-location=file \
  --package-name=tovarin --copyright-holder="the Tovarin authors" --msgid-bugs-address=maintainers@tovarin.example

# The template's creation date changes with every run; nothing else may.
same() { diff -u -I '^"POT-Creation-Date:' "$1" "$2"; }

status=0
if [ $check = 1 ]; then
  same po/tovarin.pot "$work/tovarin.pot" || { echo "po/tovarin.pot is stale: run scripts/update-pot.sh" >&2; status=1; }
else
  cp "$work/tovarin.pot" po/tovarin.pot
fi
for language in $(grep -v '^#' po/LINGUAS); do
  msgmerge --quiet --add-location=file --output-file="$work/$language.po" "po/$language.po" "$work/tovarin.pot"
  if [ $check = 1 ]; then
    same "po/$language.po" "$work/$language.po" ||
      { echo "po/$language.po is not merged with the sources: run scripts/update-pot.sh" >&2; status=1; }
    fuzzy=$(msgattrib --only-fuzzy --no-obsolete "po/$language.po" | grep -c '^msgid' || true)
    [ "$fuzzy" = 0 ] || { echo "po/$language.po has fuzzy entries, which are not used: check them" >&2; status=1; }
  else
    cp "$work/$language.po" "po/$language.po"
  fi
done
exit $status
