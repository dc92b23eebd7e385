#!/bin/sh
# backup_command.sh TALVOREN: backups made as the README says keep their owner-only permissions, and the command
# checks them.
set -eu
talvoren=$1
cd "$(mktemp -d)"
trap 'rm -rf "$PWD"' EXIT
export TALVOREN_HOME="$PWD/home" TALVOREN_PASSWORD=open-sesame
umask 022
"$talvoren" init --company DEMO --user ADMIN --sample >/dev/null

# expect STATUS OUTPUT COMMAND...: the command ends so, and prints that.
expect() {
    status=$1 wanted=$2
    shift 2
    got=0
    "$@" >printed 2>&1 || got=$?
    if [ "$got" != "$status" ] || [ "$(cat printed)" != "$wanted" ]; then
        printf 'expected %s and:\n%s\nfrom %s, got %s and:\n' "$status" "$wanted" "$*" "$got"
        cat printed
        exit 1
    fi
}

cp -a "$TALVOREN_HOME" stopped
(
    cd "$TALVOREN_HOME"
    umask 077 && mkdir -p ../running/data && cp settings.toml ../running/
    for database in data/*.db; do sqlite3 "$database" ".backup ../running/$database"; done
)
for backup in stopped running; do
    test -z "$(find "$backup" -perm /077)"
    expect 0 "DEMO: ok
KAVRIN: ok" "$talvoren" check "$backup"
done
expect 0 "DEMO: ok
KAVRIN: ok" "$talvoren" check

# What SQLite finds in a damaged page depends on its bytes.
chmod g+r running/settings.toml
dd if=/dev/zero of=running/data/DEMO.db bs=4096 seek=20 count=4 conv=notrunc 2>/dev/null
status=0
"$talvoren" check running >printed 2>&1 || status=$?
has() {
    grep -q "$1" printed || { echo "no line $1 in:"; cat printed; exit 1; }
}
test "$status" = 1
has '^DEMO: [^o]'
has 'damaged'
has '^KAVRIN: ok$'
has '^running/settings.toml: others than its owner may use it (chmod -R go= running)$'
expect 1 "talvoren: nowhere has no folder data" "$talvoren" check nowhere

# A copy of the companies alone lets nobody log in, and the check says so; so it does of a company that it lacks.
(umask 077 && mkdir -p partial/data)
cp stopped/settings.toml partial/
cp stopped/data/DEMO.db partial/data/
expect 1 "DEMO: ok
KAVRIN: missing: the system database, with the users and the company list, without which nobody can log in; copy KAVRIN.db with the companies' databases" "$talvoren" check partial
status=0
TALVOREN_HOME="$PWD/partial" "$talvoren" run "$(dirname "$0")/scripts/log_in.vbs" ADMIN >printed 2>&1 || status=$?
test "$status" = 1
has '^The database KAVRIN is not set up'
has '^The data folder has no system database KAVRIN.db'
rm partial/data/DEMO.db
cp stopped/data/KAVRIN.db partial/data/
expect 1 "KAVRIN: ok
DEMO: missing: the company list names it, but partial/data has no DEMO.db" "$talvoren" check partial
