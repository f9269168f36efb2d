# Fails unless every constant table is defined in read-only data (.rodata, or
# .data.rel.ro for tables of pointers, which the loader write-protects after
# relocation) and no library object has a static initialiser.
#   cmake -DOBJDUMP=... -DLIBRARIES="a.a;b.a" -DTABLES="g_X;kY" -P read_only_tables.cmake
execute_process(COMMAND ${OBJDUMP} -t -C ${LIBRARIES} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARIES}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")

set(failures "")
foreach(line IN LISTS lines)
    if(line MATCHES "_GLOBAL__sub_I_")
        list(APPEND failures "static initialiser: ${line}")
    endif()
endforeach()

foreach(table IN LISTS TABLES)
    set(defined 0)
    foreach(line IN LISTS lines)
        # address, flags, section, tab, size, name
        if(line MATCHES "^[0-9a-f]+ .......[ \t]+([^ \t]+)\t[0-9a-f]+[ \t]+(.*)$")
            set(section "${CMAKE_MATCH_1}")
            set(name "${CMAKE_MATCH_2}")
            if(name MATCHES "(^|::)${table}$" AND NOT section STREQUAL "*UND*")
                math(EXPR defined "${defined} + 1")
                if(NOT section MATCHES "^\\.(rodata|data\\.rel\\.ro)")
                    list(APPEND failures "${name} lies in ${section}")
                endif()
            endif()
        endif()
    endforeach()
    if(defined EQUAL 0)
        list(APPEND failures "${table} is defined nowhere")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Constant tables that are not read-only data:\n  ${text}")
endif()
message(STATUS "Every constant table lies in read-only data; no static initialiser")
