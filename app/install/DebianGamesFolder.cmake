# Run by CPack on the staged files before it makes the Debian package: Debian keeps the executables of games
# in /usr/games, so the executable moves there from /usr/bin. It finds its data folder relative to its own
# folder (../share/gelatower/assets), which is the same from either. The compiler's notes (.comment, .note)
# are stripped, as Debian's packaging tools strip them.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${staged}/bin/gelatower)
  message(FATAL_ERROR "DebianGamesFolder: no staged executable '${staged}/bin/gelatower'")
endif()
execute_process(COMMAND ${CPACK_GELATOWER_STRIP} --remove-section=.comment --remove-section=.note
  ${staged}/bin/gelatower COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/gelatower ${staged}/games/gelatower)
file(GLOB left ${staged}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${staged}/bin)
endif()
