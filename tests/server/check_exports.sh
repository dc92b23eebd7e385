#!/bin/sh
# check_exports.sh LIBRARY HEADER: the library shows the functions that the header declares, and nothing else.
set -eu
declared=$(sed -n 's/^TALVOREN_API[^(]* \([A-Za-z_]*\)(.*/\1/p' "$2" | sort)
shown=$(nm --dynamic --defined-only --format=just-symbols "$1" | sort)
[ -n "$shown" ] && [ "$declared" = "$shown" ] && exit
echo "Declared or shown, but not both:"
printf '%s\n%s\n' "$declared" "$shown" | sort | uniq -u
exit 1
