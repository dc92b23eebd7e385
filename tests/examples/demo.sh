# usage: demo.sh TALVOREN: runs the demo with that command in a folder of its own, then checks what it left on paper
# and in the outbox.
folder=$(mktemp -d) || exit
trap 'rm -rf "$folder"' EXIT
export TALVOREN_COMMAND="$1" TALVOREN_DEMO_HOME="$folder/demo"

"$(dirname "$0")/../../scripts/demo" 2>&1 || { echo "exit $?"; exit; }
pdftotext "$folder/demo/invoice.pdf" - | grep -c "F00000000000001"
grep -l "filename==?UTF-8?B?$(printf 'Satış Faturası F00000000000001.pdf' | base64 -w0)?=" "$folder"/demo/EPosta/Giden/*.eml | wc -l
echo "exit 0"
