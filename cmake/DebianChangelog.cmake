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
set(heading "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\] - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")

# Every release's date, newest first: each entry is signed at noon of its day, and a release
# made the same day as older ones a minute later for each of them, so that every entry is newer
# than the one below it, as Debian's changelog must be.
set(dates "")
foreach(line IN LISTS lines)
  if(line MATCHES "${heading}")
    list(APPEND dates "${CMAKE_MATCH_2}")
  endif()
endforeach()
set(entry -1)

# Closes the entry of the release being read with its sign-off line.
macro(finish_entry)
  if(version)
    set(later 0)
    list(LENGTH dates count)
    math(EXPR next "${entry} + 1")
    foreach(i RANGE ${next} ${count})
      if(i LESS count)
        list(GET dates ${i} older)
        if(older STREQUAL date)
          math(EXPR later "${later} + 1")
        endif()
      endif()
    endforeach()
    math(EXPR minute "${later} % 60")
    math(EXPR hour "12 + ${later} / 60")
    string(LENGTH "${minute}" digits)
    if(digits EQUAL 1)
      set(minute "0${minute}")
    endif()
    execute_process(COMMAND date -u -R -d "${date} ${hour}:${minute}:00" OUTPUT_VARIABLE stamp
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "CHANGELOG.md: '${date}' of release ${version} is not a date")
    endif()
    string(APPEND out "${items}\n -- ${MAINTAINER}  ${stamp}\n\n")
  endif()
endmacro()

foreach(line IN LISTS lines)
  if(line MATCHES "${heading}")
    finish_entry()
    math(EXPR entry "${entry} + 1")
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
