#!/usr/bin/env bash
# The completion scripts load in bash, zsh and fish and offer what the
# program knows: commands, options, the choices of an option, the saved
# client names of the folder on the line, and file names where a file goes.
set -euo pipefail

PROGRAM=$(realpath "$1")
SCRIPTS=$(realpath "$(dirname "$0")/../../docs/completion")
DATA=$(realpath "$(dirname "$0")/../cli/data")
WORK=$(mktemp -d /tmp/quorvane-completion-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The scripts run `quorvane` by the name typed on the line.
mkdir "$WORK/bin" "$WORK/clients"
ln -s "$PROGRAM" "$WORK/bin/quorvane"
export PATH="$WORK/bin:$PATH"
quorvane --folder "$WORK/clients" import "$DATA/anne.json" > /dev/null
sed 's/"Anne"/"Anne Jones"/' "$DATA/anne.json" | quorvane --folder "$WORK/clients" import - > /dev/null
cd "$WORK"
touch backup.json

# expect SHELL_OUTPUT WANTED...: the lines of the output are the wanted ones.
expect() {
    local got=$1
    shift
    local want
    want=$(printf '%s\n' "$@")
    [ "$got" = "$want" ] || fail "offered [$got], wanted [$want]"
}

# bash: with bash-completion's helpers and without them.
bash_offers() {  # bash_offers WITH_HELPERS WORD...  (the last word is completed)
    local helpers=$1
    shift
    bash --norc --noprofile -c '
        [ "$1" = yes ] && source /usr/share/bash-completion/bash_completion
        source "$2/quorvane.bash"
        shift 2
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        _quorvane
        printf "%s\n" "${COMPREPLY[@]}"' bash "$helpers" "$SCRIPTS" "$@"
}

registered=$(bash --norc --noprofile -c "source '$SCRIPTS/quorvane.bash'; complete -p quorvane")
[ "$registered" = "complete -F _quorvane quorvane" ] || fail "bash registered [$registered]"
for helpers in yes no; do
    expect "$(bash_offers $helpers quorvane re)" report
    expect "$(bash_offers $helpers quorvane report --format '')" text csv summary-csv pdf svg
    expect "$(bash_offers $helpers quorvane --folder "$WORK/clients" compare --client An)" "Anne" "Anne Jones"
    expect "$(bash_offers $helpers quorvane import back)" backup.json
    expect "$(bash_offers $helpers quorvane import --d)" --dry-run
done
# The folder comes from QUORVANE_HOME too.
expect "$(QUORVANE_HOME="$WORK/clients" bash_offers yes quorvane report --client "'Anne J")" "Anne Jones"

# zsh: registered by compinit's compdef; the function run with compadd
# and _files standing in for the completion system's own.
zsh_out=$(zsh -f -c '
    autoload -U compinit && compinit -u -D
    source "$1/_quorvane"
    print -r -- "registered $_comps[quorvane]"
    compadd() { [ "$1" = -- ] && shift; print -rl -- "$@" }
    _files() { print -r -- "files $*" }
    words=(quorvane --folder "$2" report --client "") CURRENT=6 PREFIX=""
    _quorvane
    words=(quorvane clients --format j) CURRENT=4 PREFIX=j
    _quorvane
    words=(quorvane report -o "") CURRENT=4 PREFIX=""
    _quorvane' zsh "$SCRIPTS" "$WORK/clients")
expect "$zsh_out" "registered _quorvane" "Anne" "Anne Jones" "json" "files "
registered=$(zsh -f -c "autoload -U compinit bashcompinit && compinit -u -D && bashcompinit; source '$SCRIPTS/quorvane.bash'; complete -p" | grep quorvane)
[ "$registered" = "complete -F _quorvane quorvane" ] || fail "zsh's bashcompinit registered [$registered]"

# fish: complete -C asks for the completions of a whole line (fish sorts them).
fish_offers() { fish --no-config -c "source '$SCRIPTS/quorvane.fish'; complete -C'$1'" | cut -f1; }
expect "$(fish_offers 'quorvane comp')" compare
expect "$(fish_offers 'quorvane clients --format ')" csv json text
expect "$(fish_offers "quorvane --folder $WORK/clients report --client Anne")" "Anne" "Anne Jones"
expect "$(fish_offers 'quorvane import back')" backup.json
echo "1 passed, 0 failed"
