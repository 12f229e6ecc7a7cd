#!/usr/bin/env bash
# The Debian package as a user gets it: built with CPack from the build tree,
# checked by lintian, unpacked into a temporary root (dpkg-deb -x), its
# tolarius-cli run against the data it installed, its desktop entry, metainfo
# and document type checked by the freedesktop tools, and a document it saved
# told apart from other XML by the desktop's type finders. Usage:
# tools/packagetest.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package, into the temporary folder (the build tree stays as it was).
SECONDS=0
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
echo "cpack: ${SECONDS}s"
debs=("$work"/pkg/tolarius_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one tolarius_*.deb, found: ${debs[*]}"
deb=${debs[0]}

# Dependencies: the libraries from dpkg-shlibdeps, the run-time ones named.
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6keychain1 libxlsxwriter4 qt6-translations-l10n \
         qt6-qpa-plugins; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tolarius ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "Tolarius <tolarius@tolarius.cz>" ] \
  || fail "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"

# Debian Policy as lintian reads it: no errors (its warnings and notes are
# printed for whoever builds the package).
if command -v lintian >/dev/null; then
  SECONDS=0
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log" >&2; fail "lintian found errors"; }
  [ ! -s "$work/lintian.log" ] || cat "$work/lintian.log"
  echo "lintian: ${SECONDS}s"
else
  echo "lintian is not installed: the package was not checked against Debian Policy"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
for f in bin/tolarius bin/tolarius-cli share/tolarius/vzor.xml share/tolarius/data.dtd share/tolarius/2t.csv \
         share/tolarius/amortizace.csv share/tolarius/phm.csv share/tolarius/Product.ini share/tolarius/cars.csv \
         share/tolarius/help/help.css share/doc/tolarius/copyright share/doc/tolarius/changelog.gz \
         share/applications/cz.tolarius.Tolarius.desktop share/metainfo/cz.tolarius.Tolarius.metainfo.xml \
         share/mime/packages/cz.tolarius.Tolarius.xml share/icons/hicolor/scalable/apps/cz.tolarius.Tolarius.svg \
         share/icons/hicolor/16x16/apps/cz.tolarius.Tolarius.png \
         share/icons/hicolor/256x256/apps/cz.tolarius.Tolarius.png; do
  [ -f "$usr/$f" ] || fail "the package lacks /usr/$f"
done
[ ! -e "$usr/bin/vzor.xml" ] || fail "data beside the installed programs"
[ ! -e "$usr/share/doc/Tolarius" ] || fail "the documents must be in /usr/share/doc/tolarius"
head -1 "$usr/share/doc/tolarius/copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  || fail "copyright is not in the machine-readable format"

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
# The database as the installation builds it: the shared types and the
# package's in one folder (the finders weigh globs across folders otherwise
# than within one).
mkdir -p "$work/xdg"
cp -r "$usr/share/mime" "$work/xdg/mime"
cp /usr/share/mime/packages/freedesktop.org.xml "$work/xdg/mime/packages/"
XDG_DATA_DIRS="$work/xdg" update-mime-database "$work/xdg/mime" 2>"$work/mime.log" \
  || { cat "$work/mime.log" >&2; fail "update-mime-database"; }
[ ! -s "$work/mime.log" ] || { cat "$work/mime.log" >&2; fail "update-mime-database warned"; }
grep -q "^ Kalkulace application/x-tolarius+xml$" "$work/xdg/mime/XMLnamespaces" \
  || fail "the root element does not tell the document type"

# A document the installed program saved is ours for every type finder a
# desktop uses: GIO (`gio info`, file managers; `xdg-mime` under GNOME) and
# File::MimeInfo (`mimetype`; `xdg-mime` elsewhere). Any other XML file, named
# *.xml as ours are, stays application/xml.
mkdir -p "$work/docs"
golden="$(cd "$(dirname "$0")/.." && pwd)/tests/document/golden/calculation.xml"
"$usr/bin/tolarius-cli" convert "$golden" "$work/docs/Novák.xml" >"$work/convert.log" 2>&1 \
  || { cat "$work/convert.log" >&2; fail "the installed tolarius-cli saves no document"; }
printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<seznam><Kalkulace/></seznam>\r\n' >"$work/docs/jiný.xml"
export XDG_DATA_DIRS="$work/xdg"
typeOf() { # FINDER FILE
  case $1 in
  gio) gio info -a standard::content-type "$2" | sed -n 's/^ *standard::content-type: //p' ;;
  mimetype) mimetype --brief "$2" ;;
  xdg-mime) xdg-mime query filetype "$2" ;;
  xdg-mime-gnome) XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$2" ;;
  esac
}
for finder in gio mimetype xdg-mime xdg-mime-gnome; do
  ours=$(typeOf $finder "$work/docs/Novák.xml" 2>&1)
  [ "$ours" = application/x-tolarius+xml ] || fail "$finder: a saved calculation is '$ours'"
  other=$(typeOf $finder "$work/docs/jiný.xml" 2>&1)
  [ "$other" = application/xml ] || fail "$finder: another XML file is '$other'"
done
echo "package: $(basename "$deb") ($(du -h "$deb" | cut -f1)) checked"
