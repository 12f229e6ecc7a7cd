#!/usr/bin/env bash
# The Debian package as a user gets it: built with CPack from the build tree,
# unpacked into a temporary root (dpkg-deb -x), its tolarius-cli run against
# the data it installed, its desktop entry, metainfo and document type
# checked by the freedesktop tools. Usage: tools/packagetest.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package, into the temporary folder (the build tree stays as it was).
SECONDS=0
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "SECONDS=0
cpack -G DEB"; }
echo "cpack: ${SECONDS}s"
debs=("$work"/pkg/tolarius_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one tolarius_*.deb, found: ${debs[*]}"
deb=${debs[0]}

# Dependencies: the libraries from dpkg-shlibdeps, the run-time ones named.
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6keychain1 qt6-translations-l10n qt6-qpa-plugins; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tolarius ] || fail "package name"

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
for f in bin/tolarius bin/tolarius-cli share/tolarius/vzor.xml share/tolarius/data.dtd share/tolarius/2t.csv \
         share/tolarius/amortizace.csv share/tolarius/phm.csv share/tolarius/Product.ini share/tolarius/cars.csv \
         share/tolarius/help/help.css \
         share/applications/cz.tolarius.Tolarius.desktop share/metainfo/cz.tolarius.Tolarius.metainfo.xml \
         share/mime/packages/cz.tolarius.Tolarius.xml share/icons/hicolor/scalable/apps/cz.tolarius.Tolarius.svg \
         share/icons/hicolor/16x16/apps/cz.tolarius.Tolarius.png \
         share/icons/hicolor/256x256/apps/cz.tolarius.Tolarius.png; do
  [ -f "$usr/$f" ] || fail "the package lacks /usr/$f"
done
[ ! -e "$usr/bin/vzor.xml" ] || fail "data beside the installed programs"

# The unpacked companion runs against its installed data; the user's folders
# are the temporary home's. Its output equals the build tree's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
for args in "rate 15.03.2024" "travel-rates 01.03.2024 Nafta" "law"; do
  # shellcheck disable=SC2086
  installed=$("$usr/bin/tolarius-cli" $args 2>&1) || fail "tolarius-cli $args: $installed"
  # shellcheck disable=SC2086
  built=$("$build/bin/tolarius-cli" $args 2>&1) || fail "build tree's tolarius-cli $args: $built"
  [ -n "$installed" ] && [ "$installed" = "$built" ] \
    || fail "tolarius-cli $args: installed gives '$installed', the build tree '$built'"
done
"$usr/bin/tolarius-cli" law | grep -q "Sazby ČNB (soubor 2t.csv)" || fail "law lacks the rate table"
"$usr/bin/tolarius-cli" rate 15.03.2024 | grep -q "[0-9]" || fail "rate prints no rate"

# The window's program: help and version without a display.
"$usr/bin/tolarius" --version | grep -q "^Tolarius [0-9]" || fail "tolarius --version"
"$usr/bin/tolarius" --help | grep -q "^Použití: tolarius \[SOUBOR\]" || fail "tolarius --help"

# The freedesktop files.
desktop-file-validate "$usr/share/applications/cz.tolarius.Tolarius.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/cz.tolarius.Tolarius.metainfo.xml" >"$work/as.log" 2>&1 \
  || { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
mkdir -p "$work/xdg"
cp -r "$usr/share/mime" "$work/xdg/mime"
XDG_DATA_DIRS="$work/xdg" update-mime-database "$work/xdg/mime" 2>"$work/mime.log" \
  || { cat "$work/mime.log" >&2; fail "update-mime-database"; }
[ ! -s "$work/mime.log" ] || { cat "$work/mime.log" >&2; fail "update-mime-database warned"; }
grep -q "Kalkulace" "$work/xdg/mime/XMLnamespaces" || fail "the document type is not told by its root element"
grep -q "application/x-tolarius+xml" "$work/xdg/mime/XMLnamespaces" || fail "the root element names another type"
if grep -q "application/x-tolarius+xml" "$work/xdg/mime/globs2" 2>/dev/null; then
  fail "the document type is matched by its file name; only the root element may tell it"
fi
echo "package: $(basename "$deb") ($(du -h "$deb" | cut -f1)) checked"
