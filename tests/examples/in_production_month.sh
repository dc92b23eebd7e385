# usage: in_production_month.sh TALVOREN COMMAND...: adds production_month.sql to the company DEMO, then runs the command.
"$1" sql --database DEMO "$(dirname "$0")/production_month.sql" >/dev/null || exit
shift
exec "$@"
