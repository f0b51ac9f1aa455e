# Run by `cmake --install`: writes the desktop entry for the prefix being
# installed to, which may differ from the one the build was configured with
# (cmake --install --prefix). The program reads its tables and help file
# from its working directory, so the entry starts it in the data directory.
#
# Set by the install rule: RUZOV_DESKTOP_TEMPLATE, RUZOV_DESKTOP_PROGRAM (the
# program's file name, which names the entry too), RUZOV_BINDIR,
# RUZOV_DATADIR (both relative to the prefix, or absolute).

function(ruzov_full_path relative result)
  if(IS_ABSOLUTE "${relative}")
    set(${result} "${relative}" PARENT_SCOPE)
  else()
    set(${result} "${CMAKE_INSTALL_PREFIX}/${relative}" PARENT_SCOPE)
  endif()
endfunction()

# A string value of the entry: backslashes are its escape character.
function(ruzov_desktop_string text result)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

ruzov_full_path("${RUZOV_BINDIR}/${RUZOV_DESKTOP_PROGRAM}" program)
ruzov_full_path("${RUZOV_DATADIR}/ruzov-izazizad" data_dir)
if(program MATCHES "[\n\r]" OR data_dir MATCHES "[\n\r]")
  message(FATAL_ERROR "The install prefix holds a line break; a desktop entry cannot name it.")
endif()

# Exec is a command line: the program is quoted, so that a prefix may hold
# blanks, with ", `, $ and \ escaped inside the quotes and % doubled.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "%" "%%" quoted "\"${quoted}\"")
ruzov_desktop_string("${quoted}" RUZOV_DESKTOP_EXEC)
ruzov_desktop_string("${data_dir}" RUZOV_DESKTOP_PATH)

file(READ "${RUZOV_DESKTOP_TEMPLATE}" template)
string(CONFIGURE "${template}" entry @ONLY)
ruzov_full_path("${RUZOV_DATADIR}/applications/${RUZOV_DESKTOP_PROGRAM}.desktop" destination)
set(destination "$ENV{DESTDIR}${destination}")
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
