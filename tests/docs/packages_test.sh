#!/bin/sh
# The README shows every package list of scripts/ (the lists scripts/ensure-deps reads), word
# for word, between "<!-- packages: LIST -->" and "<!-- end of packages -->".
# Usage: packages_test.sh SOURCE_DIR
set -eu
source=$1
status=0
for list in "$source"/scripts/packages*.txt; do
  name=scripts/${list##*/}
  listed=$(sed 's/#.*//' "$list" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//')
  shown=$(sed -n "\|^<!-- packages: $name -->\$|,\|^<!-- end of packages -->\$|p" \
    "$source/README.md" | sed '1d; $d' | tr -s ' \n' '  ' | sed 's/^ //; s/ $//')
  if [ "$shown" != "$listed" ]; then
    echo "README.md shows \"$shown\" for $name, which lists \"$listed\"" >&2
    status=1
  fi
done
exit $status
