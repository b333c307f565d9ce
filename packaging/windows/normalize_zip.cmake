# Run by CPack on the .zip it has just made: its times become the commit's
# (SOURCE_DATE_EPOCH, in UTC rather than the builder's time zone) and the
# builder's user and group ids go, as Debian's strip-nondeterminism does for
# the archives in its own packages, so that any machine builds the same .zip.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
foreach(package ${CPACK_PACKAGE_FILES})
    execute_process(COMMAND strip-nondeterminism --type zip --timestamp $ENV{SOURCE_DATE_EPOCH} ${package}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
