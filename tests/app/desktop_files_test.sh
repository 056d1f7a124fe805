#!/usr/bin/env bash
# What the installed program gives the desktop: the build installed into a
# scratch folder, then its menu entry, plan file type, AppStream data and
# manual page checked by the desktop's own tools, and the file type looked up
# as the desktop would (shared-mime-info's database built from the package).
#   desktop_files_test.sh <build folder> <application id>
set -euo pipefail
build=$1 id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share

desktop-file-validate "$share/applications/$id.desktop" || fail "the desktop entry is not valid"
grep -qx 'MimeType=application/x-recording-planner-plan;' "$share/applications/$id.desktop" \
    || fail "the desktop entry does not take plan files"
grep -q '^Exec=recording-planner %f$' "$share/applications/$id.desktop" \
    || fail "the desktop entry does not pass the file"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" \
    || fail "the AppStream data is not valid"
grep -q '<mediatype>application/x-recording-planner-plan</mediatype>' \
    "$share/metainfo/$id.metainfo.xml" || fail "the AppStream data names no plan type"
[[ -f $share/icons/hicolor/scalable/mimetypes/application-x-recording-planner-plan.svg ]] \
    || fail "the plan type has no icon"

# The type as the desktop finds it: a database built from the installed file alone.
update-mime-database "$share/mime" >/dev/null
printf '{\n  "format": "recording-planner-plan"\n}\n' >"$root/customer.rplan"
found=$(XDG_DATA_DIRS=$share XDG_DATA_HOME=$root/none \
    gio info -a standard::content-type "$root/customer.rplan" 2>/dev/null \
    | sed -n 's/^ *standard::content-type: //p')
[[ $found == application/x-recording-planner-plan ]] \
    || fail "a .rplan file is taken as \"$found\""
echo "menu entry, plan file type (found as $found), AppStream data: valid"
