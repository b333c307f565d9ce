# Sourced by the scripts that build release files. Every time written into a
# release file is the time of the commit it is built from: SOURCE_DATE_EPOCH.
# Debian's tools, CMake, the compilers and the linkers all read it.
#
#   export_source_date_epoch     exports it, unless it is set already
#
# A tree that `git archive` made has no history to ask. There the archive
# has written the commit's time into packaging/commit-time instead.

export_source_date_epoch() {
    local recorded
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        recorded=$(cat packaging/commit-time)
        if [[ "$recorded" =~ ^[0-9]+$ ]]; then
            SOURCE_DATE_EPOCH=$recorded
        else
            SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
        fi
    fi
    export SOURCE_DATE_EPOCH
}
