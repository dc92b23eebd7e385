# usage: twice.sh COMMAND...: runs it twice, and prints what the second run printed.
"$@" >/dev/null || exit
exec "$@"
