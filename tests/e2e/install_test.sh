#!/usr/bin/env bash
# make install's recipe into a staging root (DESTDIR): the program, its man
# page and the manual land under the prefix, and man reads the page.
set -euo pipefail

PROGRAM=$(realpath "$1")
BUILD=$(dirname "$PROGRAM")
STAGE=$(mktemp -d /tmp/quorvane-install-XXXXXX)
trap 'rm -rf "$STAGE"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The recipe of `make install DESTDIR=... PREFIX=/usr`.
DESTDIR="$STAGE" cmake --install "$BUILD" --prefix /usr > "$STAGE/install.log"

[ -x "$STAGE/usr/bin/quorvane" ] || fail "the program was not installed"
[ -f "$STAGE/usr/share/man/man1/quorvane.1" ] || fail "the man page was not installed"
[ -f "$STAGE/usr/share/doc/quorvane/QUORVANE.DOC" ] || fail "the manual was not installed"
[ "$("$STAGE/usr/bin/quorvane" --version)" = "The Quorvane 1.21r" ] || fail "the installed program does not run"

page=$(MANWIDTH=80 man -l "$STAGE/usr/share/man/man1/quorvane.1" 2>"$STAGE/man.err")
[ ! -s "$STAGE/man.err" ] || fail "man complained: $(cat "$STAGE/man.err")"
for heading in NAME SYNOPSIS COMMANDS "EXIT STATUS" ENVIRONMENT QUORVANE_HOME; do
    grep -qF "$heading" <<<"$page" || fail "the man page lacks $heading"
done
echo "1 passed, 0 failed"
