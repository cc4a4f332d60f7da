#!/usr/bin/env bash
# Builds the packages mag and mag-data from a configured and built build
# folder and checks them as Debian's tools do: lintian prints no error and no
# warning (its overrides each carry a reason), mag depends on the very same
# mag-data and apt resolves it, the desktop entry and the AppStream metadata
# validate, and the two packages install into an empty root and purge from
# it without leaving a file behind.
# Usage: package_check.sh BUILD_DIR VERSION
set -uo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR VERSION}" && pwd)
version=${2:?usage: $0 BUILD_DIR VERSION}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for tool in cpack lintian dpkg-deb dpkg apt-get appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh installs it)"; exit 1; }
done

# cpack writes into a folder of its own, so that packages of an earlier run
# in the build folder count for nothing.
if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
arch=$(dpkg --print-architecture)
mag_deb="$work/out/mag_${version}_${arch}.deb"
data_deb="$work/out/mag-data_${version}_all.deb"
for deb in "$mag_deb" "$data_deb"; do
    [ -f "$deb" ] || { echo "FAIL: no $(basename "$deb"); cpack made: $(ls "$work/out")"; exit 1; }
done

# Fields: the issue is architecture-independent, the reader needs exactly it.
[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || fail "mag-data is not Architecture: all"
[ "$(dpkg-deb -f "$mag_deb" Architecture)" = "$arch" ] || fail "mag is not Architecture: $arch"
depends=$(dpkg-deb -f "$mag_deb" Depends)
[[ ", $depends," == *", mag-data (= $version),"* ]] || fail "mag does not depend on mag-data (= $version): $depends"
maintainer=$(dpkg-deb -f "$mag_deb" Maintainer)
[[ "$maintainer" =~ ^[^\<\>]+\ \<[^@\<\>\ ]+@[^@\<\>\ ]+\.[a-z]+\>$ ]] || fail "maintainer is not Name <address>: $maintainer"
# What goes where: programs and pages in mag, the issue in mag-data only.
dpkg-deb -c "$mag_deb" | awk '{print $6}' >"$work/mag.files"
dpkg-deb -c "$data_deb" | awk '{print $6}' >"$work/data.files"
for f in ./usr/bin/mag ./usr/bin/vblank-probe ./usr/share/man/man1/mag.1.gz ./usr/share/man/man1/vblank-probe.1.gz \
         ./usr/share/applications/mag.desktop ./usr/share/doc/mag/copyright ./usr/share/doc/mag/changelog.gz \
         ./usr/share/icons/hicolor/48x48/apps/mag.png ./usr/share/icons/hicolor/64x64/apps/mag.png \
         ./usr/share/icons/hicolor/128x128/apps/mag.png ./usr/share/icons/hicolor/256x256/apps/mag.png; do
    grep -qxF "$f" "$work/mag.files" || fail "mag lacks $f"
done
grep -q '^./usr/share/metainfo/.*\.metainfo\.xml$' "$work/mag.files" || fail "mag has no AppStream metadata"
grep -q '^./usr/share/mag/' "$work/mag.files" && fail "mag carries issue files: $(grep '^./usr/share/mag/' "$work/mag.files" | head -3)"
for f in ./usr/share/mag/data/articles/intro.txt ./usr/share/mag/data/16bit-tex_font.raw \
         ./usr/share/doc/mag-data/copyright ./usr/share/doc/mag-data/changelog.gz; do
    grep -qxF "$f" "$work/data.files" || fail "mag-data lacks $f"
done

# lintian: no error and no warning. Every override has its reason above it.
lintian --fail-on none "$mag_deb" "$data_deb" >"$work/lintian.log" 2>&1
if grep -E '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings (above)"
fi
for override in "$source_dir"/dist/lintian/*; do
    awk -v file="$override" '
        /^#/ { reason = 1; next }
        /^[[:space:]]*$/ { reason = 0; next }
        { if (!reason) { print "FAIL: override without a reason in " file ": " $0; bad = 1 } reason = 0 }
        END { exit bad }' "$override" || failures=$((failures + 1))
done

# The copyright file is machine-readable: every licence a Files paragraph
# names has a paragraph of its own with its text, and none is left unused.
copyright=$(dpkg-deb --fsys-tarfile "$mag_deb" | tar -xO ./usr/share/doc/mag/copyright)
cmp -s <(echo "$copyright") <(dpkg-deb --fsys-tarfile "$data_deb" | tar -xO ./usr/share/doc/mag-data/copyright) ||
    fail "mag and mag-data carry different copyright files"
[ "$(echo "$copyright" | head -1)" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file does not start with its Format line"
echo "$copyright" | awk '
    /^Files:/ { in_files = 1; next }
    /^$/ { in_files = 0; next }
    /^License:/ {
        value = substr($0, 10)
        sub(/^ +/, "", value)
        getline text
        if (in_files) {
            gsub(/[()]/, "", value)
            n = split(value, words, / (and|or) /)
            for (i = 1; i <= n; i++) used[words[i]] = 1
        } else if (text ~ /^ /) {
            defined[value] = 1
        }
        in_files = 0
    }
    END {
        for (name in used) if (!(name in defined)) { print "FAIL: licence without its text: " name; bad = 1 }
        for (name in defined) if (!(name in used)) { print "FAIL: licence text nobody uses: " name; bad = 1 }
        exit bad
    }' || failures=$((failures + 1))

# apt resolves mag to the very same mag-data, and refuses mag alone.
apt-get install --simulate --no-install-recommends "$data_deb" "$mag_deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt cannot install the two packages together"; }
grep -q "^Inst mag-data (${version} " "$work/apt.log" || fail "apt does not install mag-data $version: $(grep ^Inst "$work/apt.log")"
apt-get install --simulate --no-install-recommends "$mag_deb" >"$work/apt-alone.log" 2>&1 &&
    fail "apt would install mag without mag-data"
grep -q "Depends: mag-data (= ${version})" "$work/apt-alone.log" ||
    fail "apt does not name the missing mag-data: $(tail -5 "$work/apt-alone.log")"

# The metadata, as installed.
root="$work/root"
mkdir -p "$root"
dpkg-deb -x "$mag_deb" "$work/unpacked"
desktop-file-validate "$work/unpacked/usr/share/applications/mag.desktop" || fail "desktop-file-validate"
for metainfo in "$work"/unpacked/usr/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
        { cat "$work/appstream.log"; fail "appstreamcli validate $(basename "$metainfo")"; }
done
for size in 48 64 128 256; do
    png="$work/unpacked/usr/share/icons/hicolor/${size}x${size}/apps/mag.png"
    got=$(identify -format "%wx%h" "$png" 2>/dev/null)
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
zcat "$work/unpacked/usr/share/man/man1/mag.1.gz" | grep -qxF '.I /usr/share/mag/data/' ||
    fail "mag's manual page does not name /usr/share/mag/data/ in FILES"

# Install both into an empty root of their own, then purge them: nothing may
# stay behind but dpkg's own records. The system's libraries are not in that
# root, hence --force-depends; mag-data's own dependency is checked above.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg_root=(dpkg --root="$root" --force-not-root --force-depends --log=/dev/null)
"${dpkg_root[@]}" -i "$data_deb" "$mag_deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
[ -x "$root/usr/bin/mag" ] || fail "dpkg -i did not install usr/bin/mag"
[ -f "$root/usr/share/mag/data/articles/intro.txt" ] || fail "dpkg -i did not install the issue"
"${dpkg_root[@]}" --purge mag mag-data >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
[ -z "$left" ] || fail "left behind after purging: $(echo "$left" | head -10)"

if [ "$failures" -ne 0 ]; then
    echo "--- lintian"; cat "$work/lintian.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "packages: lintian clean, mag depends on mag-data (= $version), metadata valid, purge leaves nothing"
