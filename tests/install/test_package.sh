#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks it: its name,
# its control fields, that it holds the program (in /usr/games, as Debian's
# games policy asks), the data, the desktop entry, the icons, the man page,
# the metainfo, the documentation and the changelog; that the desktop entry
# and the metainfo pass their validators, the entry names the window's class,
# and lintian finds no error in the package.
# Usage: test_package.sh <build folder>
set -u
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ $# -eq 1 ] || fail "usage: $0 <build folder>"
build=$(readlink -f "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/vorkPackage.XXXXXX") || fail "no scratch folder"
trap 'rm -rf "$work"' EXIT

version=$("$build/vork" --version | sed -n 's/^vork //p')
[ -n "$version" ] || fail "the built game tells no version"
arch=$(dpkg --print-architecture)

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb="$work/out/vork_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work/out")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = vork ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the game says $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# Depends come from what the program links: Allegro and the C and C++ runtimes.
depends=$(field Depends)
for lib in liballegro4.4 libc6 libstdc++6; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "no long description: $description"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
expected=(./usr/games/vork ./usr/share/games/vork/picData.dat ./usr/share/games/vork/sndData.dat
    ./usr/share/applications/vork.desktop ./usr/share/man/man6/vork.6.gz ./usr/share/doc/vork/README.md
    ./usr/share/doc/vork/LICENSE ./usr/share/doc/vork/copyright ./usr/share/doc/vork/changelog.gz)
for size in 32 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/vork.png"); done
for path in "${expected[@]}"; do
    grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
metainfo=$(grep -x './usr/share/metainfo/.*\.metainfo\.xml' <<<"$contents")
[ "$(wc -l <<<"$metainfo")" = 1 ] && [ -n "$metainfo" ] || fail "not one metainfo file: $metainfo"
# Nothing from the build or the tests slips in.
stray=$(grep -v -e '/$' -e '^\./usr/games/vork$' -e '^\./usr/share/\(games/vork\|applications\|icons\|man\|doc\|metainfo\)/' \
    <<<"$contents")
[ -z "$stray" ] || fail "unexpected files in the package: $stray"

dpkg-deb --extract "$deb" "$work/root" || fail "cannot unpack the package"
root=$work/root
desktop-file-validate "$root/usr/share/applications/vork.desktop" || fail "desktop-file-validate refused vork.desktop"
# The desktop matches the game's window (class "vork") to the entry.
grep -qx 'StartupWMClass=vork' "$root/usr/share/applications/vork.desktop" ||
    fail "the desktop entry does not say StartupWMClass=vork"
appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli refused $metainfo"
grep -q "<launchable type=\"desktop-id\">vork.desktop</launchable>" "$root/$metainfo" ||
    fail "the metainfo does not launch vork.desktop"
grep -q "<release version=\"$version\"" "$root/$metainfo" || fail "the metainfo does not name release $version"
for size in 32 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/vork.png"
    file -b "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $size: $(file -b "$icon")"
done
gzip -t "$root/usr/share/man/man6/vork.6.gz" || fail "the man page is not a good gzip file"
zcat "$root/usr/share/man/man6/vork.6.gz" | grep -q '^\.TH VORK 6' || fail "the man page has no VORK(6) title"
zcat "$root/usr/share/doc/vork/changelog.gz" | head -1 | grep -q "^vork ($version) " ||
    fail "the changelog does not open with version $version: $(zcat "$root/usr/share/doc/vork/changelog.gz" | head -1)"
# The packaged program is stripped and still answers.
file -b "$root/usr/games/vork" | grep -q 'stripped' && ! file -b "$root/usr/games/vork" | grep -q 'not stripped' ||
    fail "the packaged program is not stripped: $(file -b "$root/usr/games/vork")"
[ "$("$root/usr/games/vork" --version)" = "vork $version" ] || fail "the packaged program does not answer --version"
# Lintian (run as root it needs --allow-root) reports no error; warnings are shown.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
lintian_as_root=()
[ "$(id -u)" -ne 0 ] || lintian_as_root=(--allow-root)
lintian "${lintian_as_root[@]}" "$deb" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors: $(grep '^E: ' "$work/lintian.log")"
echo "# ok: $(basename "$deb")"
