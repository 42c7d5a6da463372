#!/usr/bin/env bash
# What a person installing PawLodge gets, checked on a built tree:
#   tests/install/package_test.sh SOURCE_FOLDER BUILD_FOLDER
#
# * `cmake --install` into a staging folder and `cpack -G DEB` put the same
#   files in place: the program, its resources and font substitutions, the
#   desktop entry, the icon, the AppStream metadata, the manual page and the
#   copyright notice.
# * The package's control fields, and a Depends field that names the package of
#   every shared library the program links and of every font the font
#   substitutions lean on, and only packages this system knows.
# * The desktop entry, the metadata and the manual page pass their validators
#   (each skipped, with a note, when its tool is not installed).
# * The program from the package starts on a prepared data set and settings
#   file, draws its main window and ends with status 0 within seconds.
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 SOURCE_FOLDER BUILD_FOLDER" >&2
    exit 2
fi
source_dir=$(realpath -- "$1") || exit 2
build_dir=$(realpath -- "$2") || exit 2

work=$(mktemp -d "${TMPDIR:-/tmp}/pawlodge-package.XXXXXX") || exit 2
trap 'rm -rf -- "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
note() {
    echo "note: $*"
}

# --- the files ---------------------------------------------------------------

expected="$work/expected.txt"
{
    echo usr/bin/pawlodge
    echo usr/share/applications/pawlodge.desktop
    echo usr/share/doc/pawlodge/copyright
    echo usr/share/icons/hicolor/scalable/apps/pawlodge.svg
    echo usr/share/man/man1/pawlodge.1.gz
    echo usr/share/metainfo/io.github.pawlodge.PawLodge.metainfo.xml
    echo usr/share/pawlodge/resources/fonts.conf
    for art in "$source_dir"/resources/art/*.svg "$source_dir"/resources/art/*.png; do
        [ -e "$art" ] && echo "usr/share/pawlodge/resources/art/${art##*/}"
    done
} | sort >"$expected"

stage="$work/stage"
if ! DESTDIR="$stage" "${CMAKE:-cmake}" --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "cmake --install failed"
fi
(cd "$stage" && find . -type f -printf '%P\n' | sort) >"$work/staged.txt"
if ! diff -u "$expected" "$work/staged.txt" >"$work/staged.diff"; then
    fail "the installed files differ from the expected ones (- expected, + installed):"
    cat "$work/staged.diff" >&2
fi

if ! (cd "$build_dir" && "${CPACK:-cpack}" -G DEB -B "$work/pack" >"$work/cpack.log" 2>&1); then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
    exit 1
fi
shopt -s nullglob
debs=("$work"/pack/pawlodge_*.deb)
shopt -u nullglob
if [ ${#debs[@]} -ne 1 ]; then
    fail "cpack made ${#debs[@]} packages named pawlodge_*.deb, not one"
    exit 1
fi
deb=${debs[0]}

dpkg-deb -c "$deb" >"$work/listing.txt"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/listing.txt" | sort >"$work/packed.txt"
if ! diff -u "$expected" "$work/packed.txt" >"$work/packed.diff"; then
    fail "the package's files differ from the expected ones (- expected, + packed):"
    cat "$work/packed.diff" >&2
fi
# Everything in the package is owned by root and readable by all.
awk '$2 != "root/root" { print "  " $0 }' "$work/listing.txt" >"$work/owners.txt"
if [ -s "$work/owners.txt" ]; then
    fail "files of the package not owned by root:"
    cat "$work/owners.txt" >&2
fi
awk '$1 !~ /^d/ && $1 !~ /^-rw.r..r../ { print "  " $0 }' "$work/listing.txt" >"$work/modes.txt"
if [ -s "$work/modes.txt" ]; then
    fail "files of the package that not everyone may read:"
    cat "$work/modes.txt" >&2
fi
if ! grep -Eq '^-rwxr-xr-x .* \./usr/bin/pawlodge$' "$work/listing.txt"; then
    fail "usr/bin/pawlodge is not an executable file (mode 755) in the package"
fi

# --- the control fields ------------------------------------------------------

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = pawlodge ] || fail "Package is '$(field Package)', not pawlodge"
version=$(sed -n 's/^project(PawLodge VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] && [ "$(field Version)" = "$version" ] ||
    fail "Version is '$(field Version)', the project's is '$version'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture is '$(field Architecture)', not $(dpkg --print-architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 2 ] ||
    fail "the Description has no long description under its summary"
printf '%s\n' "$description" | awk 'length($0) > 80 { exit 1 }' ||
    fail "a line of the Description is longer than 80 characters"

# Depends: package names without their version conditions.
depends=$(field Depends)
printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' |
    grep -v '^$' | sort -u >"$work/depends.txt"
if [ ! -s "$work/depends.txt" ]; then
    fail "the package has no Depends field"
fi
depends_on() {
    grep -qx -- "$1" "$work/depends.txt"
}
while read -r name; do
    if ! dpkg-query -W -f='${Package}\n' "$name" >/dev/null 2>&1 &&
        ! apt-cache show "$name" >/dev/null 2>&1; then
        fail "Depends names '$name', a package this system does not know"
    fi
done <"$work/depends.txt"

# The owning package of a file, without its architecture. The package lists
# may name it by a linked path or without /usr (the merged /usr layout).
owner_of() {
    local path found
    for path in "$1" "$(realpath -- "$1")"; do
        for found in "$path" "${path#/usr}"; do
            if dpkg -S "$found" >/dev/null 2>&1; then
                dpkg -S "$found" | head -n 1 | cut -d: -f1
                return
            fi
        done
    done
}
ldconfig=$(command -v ldconfig || echo /sbin/ldconfig)
program="$stage/usr/bin/pawlodge"
objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }' >"$work/needed.txt"
[ -s "$work/needed.txt" ] || fail "no shared libraries found in the program"
while read -r library; do
    path=$("$ldconfig" -p | awk -v lib="$library" '$1 == lib { print $NF; exit }')
    if [ -z "$path" ]; then
        fail "the program links $library, which this system does not have"
        continue
    fi
    package=$(owner_of "$path")
    if [ -z "$package" ]; then
        note "$library ($path) belongs to no package; not checked"
    elif ! depends_on "$package"; then
        fail "the program links $library from package $package, which Depends lacks"
    fi
done <"$work/needed.txt"

# Each face the font substitutions prefer must come with the package.
sed -n 's:.*<prefer><family>\(.*\)</family></prefer>.*:\1:p' \
    "$source_dir/resources/fonts.conf" >"$work/faces.txt"
[ -s "$work/faces.txt" ] || fail "no substitute faces found in resources/fonts.conf"
while read -r face; do
    file=$(fc-list ":family=$face" file | head -n 1 | sed 's/: *$//')
    if [ -z "$file" ]; then
        fail "the substitute face '$face' is not installed here"
        continue
    fi
    package=$(owner_of "$file")
    if [ -n "$package" ] && ! depends_on "$package"; then
        fail "the face '$face' comes from package $package, which Depends lacks"
    fi
done <"$work/faces.txt"

# --- desktop entry, metadata, manual page ------------------------------------

unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked" || fail "dpkg-deb -x failed"
desktop="$unpacked/usr/share/applications/pawlodge.desktop"
metainfo="$unpacked/usr/share/metainfo/io.github.pawlodge.PawLodge.metainfo.xml"
manpage="$unpacked/usr/share/man/man1/pawlodge.1.gz"

if command -v desktop-file-validate >/dev/null; then
    if ! desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || [ -s "$work/desktop.log" ]; then
        fail "desktop-file-validate finds faults in the desktop entry:"
        cat "$work/desktop.log" >&2
    fi
else
    note "desktop-file-validate (desktop-file-utils) not installed: the desktop entry is not validated"
fi
entry() {
    sed -n "s/^$1=//p" "$desktop" | head -n 1
}
exec_name=$(entry Exec | awk '{ print $1 }')
[ -x "$unpacked/usr/bin/$exec_name" ] ||
    fail "the desktop entry starts '$exec_name', which the package does not put in usr/bin"
icon=$(entry Icon)
shopt -s nullglob
icons=("$unpacked"/usr/share/icons/hicolor/*/apps/"$icon".{svg,png})
shopt -u nullglob
[ ${#icons[@]} -ge 1 ] || fail "the desktop entry's icon '$icon' is not in the package's icon theme"

if command -v appstreamcli >/dev/null; then
    if ! appstreamcli validate --no-net "$metainfo" >"$work/metainfo.log" 2>&1; then
        fail "appstreamcli finds faults in the AppStream metadata:"
        cat "$work/metainfo.log" >&2
    fi
else
    note "appstreamcli (appstream) not installed: the AppStream metadata is not validated"
fi
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ "$launchable" = pawlodge.desktop ] ||
    fail "the metadata launches '$launchable', not the package's pawlodge.desktop"

if command -v groff >/dev/null; then
    if ! zcat "$manpage" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 >"$work/man.log" 2>&1 ||
        [ -s "$work/man.log" ]; then
        fail "groff warns about the manual page:"
        cat "$work/man.log" >&2
    fi
else
    note "groff not installed: the manual page is not checked"
fi

# --- the installed program starts and ends -----------------------------------

home="$work/home"
data="$home/CatData"
mkdir -p "$data" "$home/runtime"
chmod 700 "$home/runtime"
# An establishment and rates (empty records) so that no start-up dialog or
# warning waits for an answer, reminders off.
: >"$data/NESTAB.DAT"
: >"$data/NRATES.RTS"
settings="$home/MEWSTER.INI"
printf '[PawLodge]\r\nCurrentDir=%s/\r\nRemStatus=0\r\n' "$data" >"$settings"

status=0
env -u FONTCONFIG_FILE -u PAWLODGE_RESOURCE_DIR \
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen PAWLODGE_INI="$settings" PAWLODGE_QUIT_AFTER_FIRST_PAINT=1 \
    timeout -k 5 20 "$unpacked/usr/bin/pawlodge" >"$work/run.log" 2>&1 || status=$?
if [ $status -eq 124 ] || [ $status -eq 137 ]; then
    fail "the installed program did not end within 20 seconds"
elif [ $status -ne 0 ]; then
    fail "the installed program ended with status $status"
fi
if [ $status -ne 0 ]; then
    sed 's/^/  /' "$work/run.log" >&2
fi
# It opened the data set: the empty client index was made.
index_size=$(stat -c %s "$data/FIDEX.CTL" 2>/dev/null || echo missing)
[ "$index_size" = 20416 ] || fail "the program made no client index in the data folder (FIDEX.CTL: $index_size)"
[ ! -e "$home/.config/pawlodge/MEWSTER.INI" ] ||
    fail "the program wrote the default settings file though PAWLODGE_INI named another"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package $(basename "$deb"): files, Depends, desktop entry, metadata, manual page and start all fine"
exit 0
