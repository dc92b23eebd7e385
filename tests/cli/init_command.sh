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
Set sirket = kernel.yeniSirket(0, "DEMO", "sa", "", WScript.Arguments(0), WScript.Password, 0)
WScript.Echo sirket.SirketYili & " " & sirket.AdminKavrinKullanici
END

unset TALVOREN_PASSWORD
fails "no terminal to ask for the password" "$talvoren" run login.vbs ADMIN
fails "talvoren init" env TALVOREN_PASSWORD=first-one "$talvoren" run login.vbs ADMIN
fails TALVOREN_PASSWORD "$talvoren" init --company DEMO --user ADMIN
fails "not be empty" env TALVOREN_PASSWORD=" " "$talvoren" init --company DEMO --user ADMIN
fails "at least 8 characters" env TALVOREN_PASSWORD=" seven77 " "$talvoren" init --company DEMO --user ADMIN
test ! -e home

# Blanks around a password do not count, here or at a login.
TALVOREN_PASSWORD=" first-one " "$talvoren" init --company demo --user ADMIN --year 2031
echo "UPDATE TBLKULPARAM SET MIN_SIFRE_UZ = 5" | "$talvoren" sql --database DEMO > /dev/null
TALVOREN_PASSWORD=şifre "$talvoren" init --company DEMO --user Ayşe
fails already env TALVOREN_PASSWORD=other-one "$talvoren" init --company DEMO --user admin

test "$(TALVOREN_PASSWORD=first-one "$talvoren" run login.vbs ADMIN)" = "2031 True"
test "$(TALVOREN_PASSWORD=şifre "$talvoren" run --yes login.vbs AYŞE)" = "2031 True"
export TALVOREN_PASSWORD=other-one
fails 307 "$talvoren" run login.vbs ADMIN
fails SifreDegistir "$talvoren" run login.vbs ADMIN
fails "adds one" "$talvoren" run login.vbs NOBODY
test -z "$(find home -perm /077)"
