#!/usr/bin/env bash
# make install's recipe into a staging root (DESTDIR): the stripped program,
# its man page, the manual and the three shell completions land under the
# prefix; man reads the page, which names every option of every command;
# make uninstall takes them all away again.
set -euo pipefail

PROGRAM=$(realpath "$1")
BUILD=$(dirname "$PROGRAM")
SOURCE=$(realpath "$(dirname "$0")/../..")
STAGE=$(mktemp -d /tmp/quorvane-install-XXXXXX)
trap 'rm -rf "$STAGE"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The recipe of `make install DESTDIR=... PREFIX=/usr` once the program is built.
DESTDIR="$STAGE" cmake --install "$BUILD" --prefix /usr --strip > "$STAGE/install.log"

for file in bin/quorvane share/man/man1/quorvane.1 share/doc/quorvane/QUORVANE.DOC \
            share/bash-completion/completions/quorvane share/zsh/site-functions/_quorvane \
            share/fish/vendor_completions.d/quorvane.fish; do
    [ -f "$STAGE/usr/$file" ] || fail "$file was not installed"
done
[ "$("$STAGE/usr/bin/quorvane" --version)" = "The Quorvane 1.21r" ] || fail "the installed program does not run"
if readelf -S "$STAGE/usr/bin/quorvane" | grep -q '\.debug_info'; then fail "the installed program is not stripped"; fi

page=$(MANWIDTH=80 man -l "$STAGE/usr/share/man/man1/quorvane.1" 2>"$STAGE/man.err")
[ ! -s "$STAGE/man.err" ] || fail "man complained: $(cat "$STAGE/man.err")"
for heading in NAME SYNOPSIS COMMANDS OPTIONS KEYS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO" \
               QUORVANE_HOME QUORVANE_LPT1 TERM COLORTERM NO_COLOR QUORVANE.RCV 129 143; do
    grep -qF -- "$heading" <<<"$page" || fail "the man page lacks $heading"
done
# Every option the program's help shows, for every command.
for command in "" report compare clients import; do
    # shellcheck disable=SC2086
    for option in $("$PROGRAM" $command --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
        grep -qF -- "$option" <<<"$page" || fail "the man page lacks ${command:-quorvane} $option"
    done
done

make -s -C "$SOURCE" uninstall DESTDIR="$STAGE" PREFIX=/usr
left=$(cd "$STAGE/usr" && find . -type f)
[ -z "$left" ] || fail "make uninstall left $left"
echo "1 passed, 0 failed"
