# Every text shown to the user has an English translation. Runs lupdate as
# update_translations does, but on a copy of the .ts file, and fails on a
# text lupdate had to add (new in the sources, missing from the file), on an
# entry left unfinished or empty, and on a tr() that lupdate cannot place in
# a context (such a text would never be translated).
#
# Called with -DLUPDATE=… -DTS=… -DSEZNAM=<list of source files> -DDOCASNY=<folder>
# -DVOLBY=<lupdate options separated by "|">.

file(REMOVE_RECURSE "${DOCASNY}")
file(MAKE_DIRECTORY "${DOCASNY}")
file(COPY "${TS}" DESTINATION "${DOCASNY}")
get_filename_component(jmeno "${TS}" NAME)
set(kopie "${DOCASNY}/${jmeno}")
string(REPLACE "|" ";" volby "${VOLBY}")

execute_process(
    COMMAND "${LUPDATE}" "@${SEZNAM}" -ts "${kopie}" ${volby}
    RESULT_VARIABLE kod
    OUTPUT_VARIABLE vystup
    ERROR_VARIABLE chyby)
if(NOT kod EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${kod}):\n${vystup}${chyby}")
endif()

set(nalezy "")
string(REGEX MATCHALL "[^\n]*(cannot be called without context|Cannot invoke tr|Discarding unconsumed)[^\n]*"
       varovani "${vystup}${chyby}")
foreach(radek IN LISTS varovani)
    string(APPEND nalezy "  ${radek}\n")
endforeach()

# Line by line: the last source seen is the text of an unfinished entry.
file(STRINGS "${kopie}" radky ENCODING UTF-8)
set(zdroj "")
foreach(radek IN LISTS radky)
    if(radek MATCHES "<source>")
        set(zdroj "${radek}")
    elseif(radek MATCHES "type=\"unfinished\"" OR radek MATCHES "<translation></translation>")
        string(STRIP "${zdroj}" zdroj)
        string(APPEND nalezy "  no English for ${zdroj}\n")
    endif()
endforeach()

if(nalezy)
    message(FATAL_ERROR "Texts without a finished English translation; run "
                        "`cmake --build build --target update_translations` and fill in "
                        "${TS}:\n${nalezy}")
endif()
message(STATUS "Every text has its English translation.")
