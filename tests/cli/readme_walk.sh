#!/bin/sh
# usage: readme_walk.sh CMAKE BUILD: walks the README as a new user does, with the copy that BUILD installs into a new
# prefix, from a folder of the user's own: the command found on PATH, a company, an invoice saved and printed as a PDF,
# the data folder checked, a window under a virtual display, and a backup that is restored and logs in.
# PYTHON runs the interpreter so that it can load the build's library.
set -eu
cmake=$1 build=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
step() { echo "-- $*"; }
fail() { echo "FAILED: $*"; exit 1; }
# said COMMAND...: what the command prints; its other output (the sanitizers' notes among it) only when it fails.
said() {
    said=$("$@" 2>"$folder/errors") || fail "$*: $said $(cat "$folder/errors")"
}

step "make install into a new prefix names the Python module's folder last"
prefix="$folder/prefix"
said=$("$cmake" --install "$build" --prefix "$prefix" 2>&1) || fail "the install: $said"
module_folder=$(printf '%s\n' "$said" | tail -n 1 |
    sed -n 's/^The Python module talvoren is in \(.*\): add that folder .*/\1/p')
[ -f "$module_folder/talvoren.py" ] || fail "the install ends with: $(printf '%s\n' "$said" | tail -n 1)"
examples="$prefix/share/doc/TalvorenX/examples"

step "talvoren is found on PATH and works from another folder"
PATH="$prefix/bin:$PATH"
export PATH TALVOREN_HOME="$folder/home" TALVOREN_PASSWORD=walk-password
unset LD_LIBRARY_PATH TALVOREN_LIBRARY || true
mkdir "$folder/work"
cd "$folder/work"
[ "$(command -v talvoren)" = "$prefix/bin/talvoren" ] || fail "PATH finds $(command -v talvoren)"
talvoren init --company DEMO --user ADMIN --sample >/dev/null
said talvoren run "$examples/first_session.vbs" ADMIN
case $said in "DEMO "*) ;; *) fail "the first session says: $said" ;; esac

step "an invoice is saved, and printed as a PDF on the new company's standard layout"
said talvoren run "$examples/save_invoice.vbs" ADMIN
[ "$said" = "000000000000001 240" ] || fail "saving the invoice says: $said"
said talvoren run "$examples/print_invoice.vbs" ADMIN 000000000000001 M001
[ "$said" = "Printed invoice 000000000000001" ] || fail "printing says: $said"
text=$(pdftotext -layout "$TALVOREN_HOME/KAVPRN.PDF" -)
for wanted in "Satış Faturası" "Belge No: 000000000000001" "Çınar Gıda Ltd. Şti." "Çelik çaydanlık" \
    "Genel Toplam: *240.00" "Yalnız: İKİYÜZKIRK TL"; do
    printf '%s\n' "$text" | grep -q "$wanted" || fail "the PDF lacks '$wanted': $text"
done

step "the live folder passes its check after the print, which wrote a file of its own into it"
said talvoren check

step "a window opens under a virtual display"
if command -v xvfb-run >/dev/null; then
    # shellcheck disable=SC2086 # PYTHON is a list of words
    said env PYTHONPATH="$module_folder" xvfb-run -a ${PYTHON:-python3} "$examples/python/stock_card.py" ADMIN K001 \
        </dev/null
    printf '%s\n' "$said" | grep -q "^The stock card is open" || fail "the stock card: $said"
else
    echo "skipped: xvfb-run is missing (package xvfb)"
fi

step "a backup as the README takes it checks, and once restored the company logs in"
backup="$folder/backup"
(
    cd "$TALVOREN_HOME" && umask 077 && mkdir -p "$backup/data" && cp settings.toml "$backup/"
    for database in data/*.db; do sqlite3 "$database" ".backup $backup/$database"; done
)
said talvoren check "$backup"
rm -rf "$TALVOREN_HOME"
cp -a "$backup" "$TALVOREN_HOME"
said talvoren check
said talvoren run "$examples/first_session.vbs" ADMIN
case $said in "DEMO "*) ;; *) fail "the restored company says: $said" ;; esac
said talvoren sql --database DEMO --command "SELECT FATIRS_NO, GENELTOPLAM FROM TBLFATUIRS"
printf '%s\n' "$said" | grep -q "^000000000000001 *240" || fail "the restored invoice: $said"
echo "walked"
