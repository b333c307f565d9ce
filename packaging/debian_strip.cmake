# Run by CPack on the staged files, just before it packs them: strips the
# program as Debian strips the programs of its own packages, the compiler's
# version notes included.
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
foreach(program ${programs})
    execute_process(COMMAND ${CPACK_VELMORA_STRIP} --remove-section=.comment --remove-section=.note ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
