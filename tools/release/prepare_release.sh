#!/usr/bin/env bash
# Prepares a release folder for the update server: writes the SHA-256 of every
# file that versions.ini names into it and signs it (versions.ini.sig, a raw
# 64-byte Ed25519 signature over the exact bytes of versions.ini).
#
# Usage: prepare_release.sh RELEASE_DIR PRIVATE_KEY.pem
#
# RELEASE_DIR holds versions.ini (tervan, tervan_en, tervan_ru, firmware) and
# the files it names: tervan.tmp, tervan_en_<N>.tmp, tervan_ru_<N>.tmp and
# <firmware>.bin. PRIVATE_KEY.pem is an Ed25519 key in PEM form
# (openssl genpkey -algorithm ed25519 -out key.pem); keep it out of the
# repository. The public key the updater must be built with is printed at the end.
# Running it again on the same folder gives the same list.
set -euo pipefail

die() { echo "prepare_release: $*" >&2; exit 1; }

[ $# -eq 2 ] || die "usage: prepare_release.sh RELEASE_DIR PRIVATE_KEY.pem"
dir=$1
key=$2
list="$dir/versions.ini"
[ -d "$dir" ] || die "no folder $dir"
[ -f "$list" ] || die "no $list"
[ -r "$key" ] || die "can't read the key $key"
command -v openssl >/dev/null || die "openssl is needed"

# Last value of a key in the list, without a carriage return or surrounding blanks.
value() {
  sed -n "s/^[[:space:]]*$1[[:space:]]*=[[:space:]]*//p" "$list" | tr -d '\r' | tail -n 1 |
    sed 's/[[:space:]]*$//'
}

digest() {
  [ -f "$1" ] || die "missing $1"
  openssl dgst -sha256 -r "$1" | cut -d' ' -f1
}

tervan=$(value tervan)
tervan_en=$(value tervan_en)
tervan_ru=$(value tervan_ru)
firmware=$(value firmware)
[[ $tervan =~ ^[0-9]+$ ]] || die "tervan must be a number, not '$tervan'"
[[ $tervan_en =~ ^[1-9][0-9]{5}$ ]] || die "tervan_en must be six digits, not '$tervan_en'"
[[ $tervan_ru =~ ^[1-9][0-9]{5}$ ]] || die "tervan_ru must be six digits, not '$tervan_ru'"
[[ $firmware =~ ^[0-9.-]+$ ]] || die "firmware may hold only digits, '.' and '-', not '$firmware'"

keys="tervan_sha256=$(digest "$dir/tervan.tmp")
tervan_en_sha256=$(digest "$dir/tervan_en_$tervan_en.tmp")
tervan_ru_sha256=$(digest "$dir/tervan_ru_$tervan_ru.tmp")
firmware_sha256=$(digest "$dir/$firmware.bin")
"

tmp=$(mktemp "$dir/.versions.ini.XXXXXX")
trap 'rm -f "$tmp" "$tmp.sig"' EXIT

# Old digests out, new ones in right after the [General] header (or at the top,
# which is the same section).
grep -v -E '^[[:space:]]*(tervan|tervan_en|tervan_ru|firmware)_sha256[[:space:]]*=' "$list" |
  awk -v block="$keys" '
    NR == 1 && /^\[General\]/ { print; printf "%s", block; next }
    NR == 1 { printf "%s", block }
    { print }' > "$tmp"

openssl pkeyutl -sign -inkey "$key" -rawin -in "$tmp" -out "$tmp.sig"
[ "$(wc -c < "$tmp.sig")" -eq 64 ] || die "the key did not give a 64-byte Ed25519 signature"
openssl pkeyutl -verify -pubin -inkey <(openssl pkey -in "$key" -pubout) -rawin \
  -in "$tmp" -sigfile "$tmp.sig" >/dev/null || die "the signature does not verify"

chmod 644 "$tmp" "$tmp.sig"
mv "$tmp.sig" "$dir/versions.ini.sig"
mv "$tmp" "$list"
trap - EXIT

echo "signed $list"
echo "public key: $(openssl pkey -in "$key" -pubout -outform DER | tail -c 32 | od -An -tx1 -v | tr -d ' \n')"
