#!/bin/sh
# own_company.sh TALVOREN: a company of one's own sells, collects and posts as soon as `init` has made it, and so does
# the sample company.
set -eu
talvoren=$1
script=$(cd "$(dirname "$0")" && pwd)/scripts/sell_and_collect.vbs
cd "$(mktemp -d)"
trap 'rm -rf "$PWD"' EXIT
export TALVOREN_HOME="$PWD/home" TALVOREN_PASSWORD=open-sesame

# 2 at 100 with 20% VAT on account, then paid in cash: the customer's account is even again.
books='000000000000001 240
cash box 00 240
100-01-001 240
120-01-001 0
391-01-001 -40
600-01-001 -200'

"$talvoren" init --company SHOP --user ADMIN > /dev/null
test "$("$talvoren" run "$script" ADMIN SHOP C100 K100 new 2>&1)" = "$books"

"$talvoren" init --company DEMO --user ADMIN --sample > /dev/null
test "$("$talvoren" run "$script" ADMIN DEMO M001 K001 2>&1)" = "$books"

# A business error ends the script with its message, and with a line of advice.
if "$talvoren" run "$script" ADMIN SHOP C100 K100 new > output 2>&1; then exit 1; fi
grep -q '"C100" cari kod önceden tanımlı' output
grep -q "^The code is taken: read that record with kayitOku" output

# A customer or an item that has no card is named, and the advice says that nothing is there.
if "$talvoren" run "$script" ADMIN SHOP C999 K100 > output 2>&1; then exit 1; fi
grep -q '^C999 için cari kod bulunamadı...$' output
grep -q "^Nothing was found: the message names what is missing" output
if "$talvoren" run "$script" ADMIN SHOP C100 K999 > output 2>&1; then exit 1; fi
grep -q '^Detay : Kalem  :K999' output
grep -q "^No stock card has that item code" output

# A return without the cost of its goods is refused with the system's words, and the advice names the member.
examples=$(cd "$(dirname "$0")/../../examples" && pwd)
if "$talvoren" run "$examples/return_sale.vbs" ADMIN 0 > output 2>&1; then exit 1; fi
grep -q '(Acik)İade kaleminin maliyeti sıfır olamaz.' output
grep -q "needs the unit cost at which its goods come back into stock: set the line's STra_IAF" output
