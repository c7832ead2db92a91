# Checks that the assets agree with each other (run with cmake -DASSETS_DIR=... -P):
#  - every line of help/topics.tsv has a help file, a key and a topic that exists, with no
#    help file and key given twice, and the keys the program opens are all there;
#  - every file named in tarvok_assets.qrc exists, and every icon and help file is named there;
#  - every link and picture of a help topic leads to a file that exists;
#  - every icon named in icons/README.md exists.
cmake_minimum_required(VERSION 3.25)
if(NOT ASSETS_DIR)
  message(FATAL_ERROR "usage: cmake -DASSETS_DIR=<assets> -P check_assets.cmake")
endif()
set(errors "")
macro(fail what)
  string(APPEND errors "  ${what}\n")
endmacro()

# --- the help index -------------------------------------------------------------------------
file(STRINGS ${ASSETS_DIR}/help/topics.tsv rows)
set(seen "")
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" fields "${row}")
  list(LENGTH fields count)
  if(NOT count EQUAL 3)
    fail("topics.tsv: not three fields: ${row}")
    continue()
  endif()
  list(GET fields 0 helpfile)
  list(GET fields 1 key)
  list(GET fields 2 path)
  if(NOT helpfile MATCHES "^[a-z0-9_]+\\.hlp$")
    fail("topics.tsv: help file not a lower-case .hlp name: ${helpfile}")
  endif()
  # A topic may be a place on a page ("page.html#place"): the page must hold
  # that anchor.
  string(REGEX REPLACE "#.*$" "" page_path "${path}")
  string(REGEX MATCH "#.*$" place "${path}")
  if(NOT EXISTS ${ASSETS_DIR}/help/${page_path})
    fail("topics.tsv: ${helpfile} '${key}' leads to a missing topic ${path}")
  elseif(place)
    string(SUBSTRING "${place}" 1 -1 anchor)
    file(READ ${ASSETS_DIR}/help/${page_path} topic_html)
    string(FIND "${topic_html}" "name=\"${anchor}\"" at)
    if(at EQUAL -1)
      fail("topics.tsv: ${helpfile} '${key}' leads to a place ${path} that the page lacks")
    endif()
  endif()
  string(TOLOWER "${helpfile}|${key}" id)
  if(id IN_LIST seen)
    fail("topics.tsv: ${helpfile} '${key}' given twice")
  endif()
  list(APPEND seen "${id}")
endforeach()
# The keys the organizer opens; an empty key is the help file's contents.
foreach(id IN ITEMS "tarvok.hlp|" "tarvok.hlp|mini calendar" "tarvok.hlp|general options"
               "tarvok.hlp|users" "tarvok.hlp|calendar section" "tarvok.hlp|entering appointments"
               "tarvok.hlp|recurring appointments" "tarvok.hlp|alarms"
               "tarvok.hlp|how to use the calendar" "tarvok.hlp|reminder section"
               "back.hlp|background" "getstart.hlp|getstart (1)" "whatis.hlp|tarvok")
  if(NOT id IN_LIST seen)
    fail("topics.tsv: no topic for ${id}")
  endif()
endforeach()

# --- the resource file ----------------------------------------------------------------------
file(READ ${ASSETS_DIR}/tarvok_assets.qrc qrc)
string(REGEX MATCHALL ">[^<>]+</file>" listed "${qrc}")
list(TRANSFORM listed REPLACE "^>(.*)</file>$" "\\1")
foreach(path IN LISTS listed)
  if(NOT EXISTS ${ASSETS_DIR}/${path})
    fail("tarvok_assets.qrc names a missing file ${path}")
  endif()
endforeach()
file(GLOB_RECURSE present RELATIVE ${ASSETS_DIR}
     ${ASSETS_DIR}/icons/*.svg ${ASSETS_DIR}/help/*.html ${ASSETS_DIR}/help/*.css
     ${ASSETS_DIR}/help/*.tsv)
foreach(path IN LISTS present)
  if(NOT path IN_LIST listed)
    fail("${path} is not in tarvok_assets.qrc")
  endif()
endforeach()

# --- links inside the help topics -----------------------------------------------------------
file(GLOB_RECURSE pages ${ASSETS_DIR}/help/*.html)
foreach(page IN LISTS pages)
  file(READ ${page} html)
  get_filename_component(dir ${page} DIRECTORY)
  string(REGEX MATCHALL "(href|src)=\"[^\"]*\"" refs "${html}")
  foreach(ref IN LISTS refs)
    string(REGEX REPLACE "^(href|src)=\"([^\"#]*).*$" "\\2" target "${ref}")
    if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
      continue()
    endif()
    get_filename_component(full ${dir}/${target} ABSOLUTE)
    if(NOT EXISTS ${full})
      file(RELATIVE_PATH shown ${ASSETS_DIR} ${page})
      fail("${shown}: broken link ${target}")
    endif()
  endforeach()
endforeach()

# --- the icon table -------------------------------------------------------------------------
file(READ ${ASSETS_DIR}/icons/README.md readme)
string(REGEX MATCHALL "[a-z0-9_]+\\.svg" named "${readme}")
foreach(name IN LISTS named)
  if(NOT EXISTS ${ASSETS_DIR}/icons/${name})
    fail("icons/README.md names a missing icon ${name}")
  endif()
endforeach()

if(errors)
  message(FATAL_ERROR "assets check failed:\n${errors}")
endif()
list(LENGTH rows topic_count)
list(LENGTH listed file_count)
message(STATUS "assets check: ${topic_count} help keys, ${file_count} resource files, all present")
