# Writes OUTPUT, the package's machine-readable copyright file (DEP-5), from the project's LICENSE and
# NOTICES: the game's own licence, and the libraries NOTICES names as compiled into the binary.

# A licence text as a DEP-5 field continues: each line indented, empty lines as " .".
function(dep5_text text out)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()

# The one match of `regex` in `text`, or a clear stop naming what the file no longer says.
function(find_one text regex what out)
  string(REGEX MATCH "${regex}" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "copyright: ${what} not found")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

file(READ ${LICENSE} license)
file(READ ${NOTICES} notices)
find_one("${license}" "Copyright \\(c\\) ([^\n]+)" "LICENSE's copyright line" owner)
find_one("${license}" "(Permission is hereby granted.*)$" "LICENSE's permission text" expat)
find_one("${notices}" "JSON for Modern C\\+\\+ \\(nlohmann/json\\), Copyright ([^.]+)\\." "nlohmann/json in NOTICES" json)
find_one("${notices}" "CLI11, Copyright ([^,]+)," "CLI11 in NOTICES" cli11)
find_one("${notices}" "BSD-3-Clause — CLI11[^\n]*\n-+\n(.*)\nLLVM Exceptions" "the BSD-3-Clause text in NOTICES" bsd)
dep5_text("${expat}" expat)
dep5_text("${bsd}" bsd)

file(WRITE ${OUTPUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Mergeup
Source: ${HOMEPAGE}

Files: *
Copyright: ${owner}
License: Expat

Files: usr/bin/mergeup
Copyright: ${owner}
 ${json} (JSON for Modern C++)
 ${cli11} (CLI11)
License: Expat and BSD-3-Clause
Comment: The binary carries JSON for Modern C++ (Expat) and CLI11 (BSD-3-Clause), compiled in from
 their headers. The libraries and fonts it uses from the system are the package's dependencies;
 /usr/share/doc/mergeup/NOTICES lists them with their licences.

License: Expat
${expat}

License: BSD-3-Clause
${bsd}
")
