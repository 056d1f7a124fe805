#!/usr/bin/env bash
# Stages the Windows program with every DLL it needs and builds the installer
# and the portable zip. The DLLs are found by following the PE imports
# (objdump -p) of the program and of the Qt plugins it loads, so a new
# dependency is picked up without a list to keep.
#   package.sh <exe> <Qt prefix> <DLL folders, ;-separated> <objdump> <work folder> <output base> \
#              [licence of a library linked in statically ...]
set -euo pipefail
exe=$1 qt=$2 objdump=$4 work=$5 out=$6
static_licences=("${@:7}")
IFS=';' read -r -a dll_dirs <<<"$3"
source_dir=$(cd "$(dirname "$0")" && pwd)
project_dir=$(cd "$source_dir/../.." && pwd)
stage=$work/stage

rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

imports() {
    "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'
}

find_dll() {
    local name=$1 dir found
    for dir in "${dll_dirs[@]}"; do
        found=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)
        [[ -n $found ]] && echo "$found" && return 0
    done
    return 1
}

declare -A seen=()
queue=("$stage/$(basename "$exe")" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll")
system_dlls=()
while ((${#queue[@]})); do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
        key=${name,,}
        [[ -n ${seen[$key]:-} ]] && continue
        seen[$key]=1
        if path=$(find_dll "$name"); then
            cp "$path" "$stage/"
            queue+=("$stage/$(basename "$path")")
        else
            system_dlls+=("$name")
        fi
    done < <(imports "$file")
done
echo "Gathered: $(cd "$stage" && find . -name '*.dll' | sort | tr '\n' ' ')"
echo "Left to Windows: ${system_dlls[*]}"

cp "$project_dir/LICENSE" "$stage/LICENSE.txt"
cp "$work/QtLicenceNote.txt" "$stage/README-licences.txt"
cp "$qt/LICENSE.LGPL-3.0" "$stage/Qt-LGPL-3.0.txt"
# Named after the folder that holds it: libxlsxwriter-1.1.4-... gives libxlsxwriter-LICENSE.txt.
for licence in "${static_licences[@]}"; do
    library=$(basename "$(dirname "$licence")")
    cp "$licence" "$stage/${library%%-*}-LICENSE.txt"
done

# The installer's file lists, from the stage, so the uninstaller removes exactly what was installed.
(
    cd "$stage"
    : >"$work/install-files.nsh"
    : >"$work/uninstall-files.nsh"
    for dir in $(find . -type d | sort); do
        win=${dir#.}
        win=${win//\//\\}
        echo "SetOutPath \"\$INSTDIR$win\"" >>"$work/install-files.nsh"
        for file in $(find "$dir" -maxdepth 1 -type f | sort); do
            echo "File \"$stage/${file#./}\"" >>"$work/install-files.nsh"
            name=${file#.}
            echo "Delete \"\$INSTDIR${name//\//\\}\"" >>"$work/uninstall-files.nsh"
        done
    done
    for dir in $(find . -mindepth 1 -type d | sort -r); do
        win=${dir#.}
        echo "RMDir \"\$INSTDIR${win//\//\\}\"" >>"$work/uninstall-files.nsh"
    done
)
size_kb=$(du -sk "$stage" | cut -f1)

makensis -V2 -DESTIMATED_SIZE="$size_kb" -DOUTFILE="$out-setup.exe" \
    -DFILES_DIR="$work" "$work/installer.nsi"
echo "Installer: $out-setup.exe"

rm -rf "$work/zip" "$out.zip"
mkdir -p "$work/zip"
cp -r "$stage" "$work/zip/$(basename "$out")"
(cd "$work/zip" && zip -qr -X "$out.zip" "$(basename "$out")")
echo "Portable zip: $out.zip"
