# Sourced by the scripts that build a Debian source package for Windows.
#
#   debian_source PACKAGE VERSION WORK DEST
#
# Fetches the source package PACKAGE at VERSION with `apt-get source` and
# leaves it unpacked in DEST. It goes through a private apt configuration in
# WORK/apt: the system's sources as deb-src, its own lists and archives
# folders, so the system's apt state is left alone.
debian_source() {
    local package=$1 version=$2 work=$3 dest=$4
    local apt=$work/apt
    rm -rf "$apt"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/archives/partial" "$apt/src"
    : >"$apt/sources.list"
    [[ -f /etc/apt/sources.list ]] && sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt/sources.list"
    local f
    for f in /etc/apt/sources.list.d/*.list; do
        [[ -f $f ]] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" >"$apt/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f $f ]] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
    done
    local conf=(
        -o "Dir::Etc::SourceList=$apt/sources.list"
        -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt"
        -o "Dir::Cache::archives=$apt/archives"
        -o "Debug::NoLocking=1"
        -o "APT::Sandbox::User=$(id -un)"
    )
    apt-get "${conf[@]}" update -q
    (cd "$apt/src" && apt-get "${conf[@]}" source -q "$package=$version")
    rm -rf "$dest"
    mv "$(find "$apt/src" -mindepth 1 -maxdepth 1 -type d -name "$package-*")" "$dest"
}
