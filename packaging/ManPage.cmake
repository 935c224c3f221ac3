# Writes OUTPUT, the man page mergeup(6), from the command's own --help (and each subcommand's) and
# --version, so the page and the help never disagree. Usage: cmake -DMERGEUP=BINARY -DOUTPUT=FILE -P.

# Text for roff: backslashes and hyphens escaped, a leading dot or quote kept from being a request.
function(roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(help_of out)
  execute_process(COMMAND ${MERGEUP} ${ARGN} --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "man page: mergeup ${ARGN} --help failed")
  endif()
  set(${out} "${help}" PARENT_SCOPE)
endfunction()

# CLI11's help as roff: its "Options:" and "Subcommands:" lists become tagged paragraphs under a
# `macro` heading (.SH for the command, .SS for a subcommand's, named with `prefix`); other lines are
# plain text. Also sets `subcommands`, the names listed.
function(help_to_roff help macro prefix out)
  string(REPLACE ";" "\\;" help "${help}")
  string(REPLACE "\n" ";" lines "${help}")
  set(page "")
  set(names "")
  set(list_kind "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(Options|Subcommands|Positionals):$")
      set(list_kind ${CMAKE_MATCH_1})
      string(TOUPPER "${CMAKE_MATCH_1}" title)
      string(APPEND page "${macro} \"${prefix}${title}\"\n")
    elseif(list_kind AND line MATCHES "^  ([^ ]+( [^ ]+)*)(  +(.*))?$")
      # An entry: its name, then its text on the same line or (a long name) on the next.
      set(name "${CMAKE_MATCH_1}")
      roff("${name}" tag)
      roff("${CMAKE_MATCH_4}" body)
      string(APPEND page ".TP\n.B ${tag}\n")
      if(NOT body STREQUAL "")
        string(APPEND page "${body}\n")
      endif()
      if(list_kind STREQUAL "Subcommands")
        list(APPEND names "${name}")
      endif()
    elseif(list_kind AND line MATCHES "^ +([^ ].*)$")
      roff("${CMAKE_MATCH_1}" body)
      string(APPEND page "${body}\n")
    elseif(line MATCHES "^Usage: (.*)$")
      roff("${CMAKE_MATCH_1}" usage)
      string(APPEND page ".PP\n.B ${usage}\n")
    elseif(NOT line STREQUAL "")
      set(list_kind "")
      roff("${line}" text)
      string(APPEND page ".PP\n${text}\n")
    endif()
  endforeach()
  set(${out} "${page}" PARENT_SCOPE)
  set(subcommands "${names}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${MERGEUP} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "^mergeup ([^ ]+)" _ "${version}")
set(release "${CMAKE_MATCH_1}")
help_of(help)
help_to_roff("${help}" .SH "" body)
set(page ".TH MERGEUP 6 \"\" \"mergeup ${release}\" \"Games\"
.SH NAME
mergeup \\- shoot numbered blocks up the board and merge them
.SH DESCRIPTION
${body}")
foreach(name IN LISTS subcommands)
  help_of(sub ${name})
  help_to_roff("${sub}" .SS "${name} " sub_body)
  string(APPEND page ".SH \"MERGEUP ${name}\"\n${sub_body}")
endforeach()
roff("${version}" version)
string(APPEND page ".SH VERSION\n${version}\n")
file(WRITE ${OUTPUT} "${page}")
