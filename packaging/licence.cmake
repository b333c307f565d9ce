# What LICENSE says, for everything that states it: the copyright line's
# years and holder, VELMORA_COPYRIGHT ("2026 The Velmora developers"), and the
# permission that follows it, VELMORA_LICENSE_PERMISSION.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" copyright_line "${licence}")
set(VELMORA_COPYRIGHT ${CMAKE_MATCH_1})
string(FIND "${licence}" "Permission" permission_start)
string(SUBSTRING "${licence}" ${permission_start} -1 VELMORA_LICENSE_PERMISSION)
string(STRIP "${VELMORA_LICENSE_PERMISSION}" VELMORA_LICENSE_PERMISSION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
