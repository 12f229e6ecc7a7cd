#!/usr/bin/env bash
# Shared by ./run and ./test: install the Debian packages the build needs (only
# those missing), then configure and build. A second run reuses build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang-format: the format check of ./test (TOLARIUS_FORMAT_CHECK=1).
# fonts-liberation: the reports ask for Arial, and Liberation Sans has its metrics.
# ca-certificates and libssl3: "Aktualizovat z ČNB" checks the bank's server
# against the system's certificates through Qt's OpenSSL backend.
PACKAGES=(cmake g++ make qt6-base-dev libqt6svg6 qtkeychain-qt6-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
          fonts-liberation ca-certificates libssl3 clang-format)
# libxlsxwriter-dev: the reports' XLSX export; unzip: the export tests look
# inside the XLSX and ODT files. (LibreOffice, which the export tests use when
# it is there, is left out: it takes too long to install on every CI run.)
PACKAGES+=(libxlsxwriter-dev pkgconf unzip)

# qt6-translations-l10n: Qt's own dialogs in Czech (qtbase_cs.qm).
# dpkg-dev, file, desktop-file-utils, appstream, shared-mime-info: the Debian
# package is built (cpack -G DEB with dpkg-shlibdeps) and its desktop entry,
# metainfo and document type checked by the package test.
PACKAGES+=(qt6-translations-l10n dpkg-dev file desktop-file-utils appstream shared-mime-info)
# libglib2.0-bin (gio), xdg-utils and libfile-mimeinfo-perl (mimetype): the
# package test asks the desktop's type finders what a saved document is.
PACKAGES+=(libglib2.0-bin xdg-utils libfile-mimeinfo-perl)
# lintian: the package test checks the package against Debian Policy (about
# 16 MB to fetch, 25 MB installed).
PACKAGES+=(lintian)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
