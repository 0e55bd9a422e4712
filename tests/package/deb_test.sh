#!/usr/bin/env bash
# The Debian package built by `make deb`: apt can install it (its
# dependencies resolve on this release), lintian finds no error, and it
# holds the stripped program, the man page, the manual, the copyright file
# and the three completions, the program running from the unpacked tree.
set -euo pipefail

OUT=$(realpath "${1:-build-deb}")
DEB=$(ls "$OUT"/quorvane_*.deb)
STAGE=$(mktemp -d /tmp/quorvane-deb-XXXXXX)
trap 'rm -rf "$STAGE"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

apt-get install --simulate -q "$DEB" > "$STAGE/apt.log" 2>&1 || fail "apt cannot install it: $(tail -5 "$STAGE/apt.log")"
grep -q "^Inst quorvane " "$STAGE/apt.log" || fail "apt would not install quorvane: $(tail -5 "$STAGE/apt.log")"
lintian --fail-on error "$DEB" > "$STAGE/lintian.log" 2>&1 || fail "lintian: $(cat "$STAGE/lintian.log")"

dpkg-deb -x "$DEB" "$STAGE/root"
for file in bin/quorvane share/man/man1/quorvane.1.gz share/doc/quorvane/QUORVANE.DOC share/doc/quorvane/copyright \
            share/bash-completion/completions/quorvane share/zsh/vendor-completions/_quorvane \
            share/fish/vendor_completions.d/quorvane.fish; do
    [ -f "$STAGE/root/usr/$file" ] || fail "the package lacks /usr/$file"
done
[ "$("$STAGE/root/usr/bin/quorvane" --version)" = "The Quorvane 1.21r" ] || fail "the packaged program does not run"
if readelf -S "$STAGE/root/usr/bin/quorvane" | grep -q '\.debug_info'; then fail "the packaged program is not stripped"; fi
man -l "$STAGE/root/usr/share/man/man1/quorvane.1.gz" > /dev/null 2> "$STAGE/man.err"
[ ! -s "$STAGE/man.err" ] || fail "man complained: $(cat "$STAGE/man.err")"
echo "lintian: $(grep -c . "$STAGE/lintian.log" || true) remarks, none an error"
echo "1 passed, 0 failed"
