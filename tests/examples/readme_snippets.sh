#!/bin/sh
# usage: readme_snippets.sh README TALVOREN PYTHON...
# Runs the README's script and Python snippets as they stand, each in a new sample company, and checks that each
# prints what the README says that it prints.
set -eu
readme=$1 talvoren=$2
shift 2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export TALVOREN_PASSWORD=open-sesame

# prints LANGUAGE OUTPUT COMMAND...: the README's block of that language, run by the command, prints that.
prints() {
    language=$1 wanted=$2
    shift 2
    grep -qF "\`$wanted\`" "$readme" || { echo "the README does not say that it prints $wanted"; exit 1; }
    awk -v fence="\`\`\`$language" '$0 == fence { inside = 1; next } /^```/ { inside = 0 } inside' "$readme" \
        >"$folder/snippet.$language"
    export TALVOREN_HOME="$folder/$language"
    "$talvoren" init --company DEMO --user ADMIN --sample >/dev/null
    said=$("$@" "$folder/snippet.$language" ADMIN)
    [ "$said" = "$wanted" ] || { echo "the $language snippet printed: $said"; exit 1; }
}

prints vbscript "000000000000001 240" "$talvoren" run
prints python "000000000000001 240.0" "$@"
