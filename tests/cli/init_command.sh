#!/bin/sh
# init_command.sh TALVOREN: from an empty machine to a login, through the command alone.
set -eu
talvoren=$1
cd "$(mktemp -d)"
trap 'rm -rf "$PWD"' EXIT
export TALVOREN_HOME="$PWD/home"

# fails TEXT COMMAND...: the command must fail and say so.
fails() {
    text=$1
    shift
    if "$@" > output 2>&1 < /dev/null || ! grep -q "$text" output; then
        echo "expected '$text' from: $*"
        cat output
        exit 1
    fi
}

cat > login.vbs <<'END'
Set kernel = CreateObject("TalvorenX.Kernel")
Set sirket = kernel.yeniSirket(0, "DEMO", "sa", "", WScript.Arguments(0), WScript.Arguments(1), 0)
WScript.Echo sirket.SirketYili & " " & sirket.AdminKavrinKullanici
END

unset TALVOREN_PASSWORD
fails "talvoren init" "$talvoren" run login.vbs ADMIN first
fails TALVOREN_PASSWORD "$talvoren" init --company DEMO --user ADMIN
fails "not be empty" env TALVOREN_PASSWORD=" " "$talvoren" init --company DEMO --user ADMIN
test ! -e home

TALVOREN_PASSWORD=first "$talvoren" init --company demo --user ADMIN --year 2031
TALVOREN_PASSWORD=şifre "$talvoren" init --company DEMO --user Ayşe
fails already env TALVOREN_PASSWORD=other "$talvoren" init --company DEMO --user admin

test "$("$talvoren" run login.vbs ADMIN first)" = "2031 True"
test "$("$talvoren" run --yes login.vbs AYŞE şifre)" = "2031 True"
fails 307 "$talvoren" run login.vbs ADMIN other
fails SifreDegistir "$talvoren" run login.vbs ADMIN other
fails "adds one" "$talvoren" run login.vbs NOBODY other
test -z "$(find home -perm /077)"
