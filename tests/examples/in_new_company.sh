# usage: in_new_company.sh TALVOREN COMMAND...
folder=$(mktemp -d) || exit
trap 'rm -rf "$folder"' EXIT
export TALVOREN_HOME="$folder/home" TALVOREN_PASSWORD=open-sesame

"$1" init --company DEMO --user ADMIN --year 2026 --sample >/dev/null || exit
shift
"$@" ADMIN 2>&1
echo "exit $?"
