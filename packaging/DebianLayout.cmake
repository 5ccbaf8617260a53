# Run by CPack on the staged package before it is built: Debian's layout on top of the install
# rules. The commands of a game go to /usr/games (the link into /usr/lib/chomper-valdoro stays
# valid, bin and games being siblings), and the programs and the modules lose the sections
# stripping leaves.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
file(RENAME ${usr}/bin ${usr}/games)

find_program(chomper_strip strip REQUIRED)
foreach(program games/chomper-replay games/chomper-render lib/chomper-valdoro/chomper-valdoro
    lib/chomper-valdoro/modules/chomper-valdoro-sdl.so lib/chomper-valdoro/modules/chomper-valdoro-wayland.so)
  execute_process(COMMAND ${chomper_strip} --remove-section=.comment --remove-section=.note ${usr}/${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
