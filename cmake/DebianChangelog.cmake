# DebianChangelog.cmake: turns CHANGELOG.md into the changelog a Debian
# package carries (one entry per release, newest first), so the release notes
# are written once. Run as a script:
#   cmake -DIN=CHANGELOG.md -DOUT=changelog -DPACKAGE=drawpoker
#         -DMAINTAINER="Name <mail>" -P DebianChangelog.cmake
foreach(var IN ITEMS IN OUT PACKAGE MAINTAINER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "DebianChangelog.cmake needs -D${var}=...")
  endif()
endforeach()

file(STRINGS "${IN}" lines)
set(out "")
set(version "")

# Closes the entry of the release being read with its sign-off line.
macro(finish_entry)
  if(version)
    execute_process(COMMAND date -u -R -d "${date} 12:00:00" OUTPUT_VARIABLE stamp
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "CHANGELOG.md: '${date}' of release ${version} is not a date")
    endif()
    string(APPEND out "${items}\n -- ${MAINTAINER}  ${stamp}\n\n")
  endif()
endmacro()

foreach(line IN LISTS lines)
  if(line MATCHES "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\] - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
    finish_entry()
    set(version "${CMAKE_MATCH_1}")
    set(date "${CMAKE_MATCH_2}")
    string(APPEND out "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    set(items "")
  elseif(version AND line MATCHES "^- (.+)$")
    string(APPEND items "  * ${CMAKE_MATCH_1}\n")
  elseif(version AND line MATCHES "^  +(.+)$")
    # A wrapped item goes on under its first line.
    string(APPEND items "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
finish_entry()

if(out STREQUAL "")
  message(FATAL_ERROR "CHANGELOG.md has no release entry of the form '## [1.2.3] - 2026-01-31'")
endif()
file(WRITE "${OUT}" "${out}")
