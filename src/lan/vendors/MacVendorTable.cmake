# The MAC vendor table: a C++ source made at build time from the IEEE
# registry files of Debian's ieee-data, by a script that runs on the build
# machine for every preset (the Windows build included).
#
#   kv_mac_vendor_table(<variable>)  sets <variable> to the generated source

set(KV_IEEE_DATA_DIR /usr/share/ieee-data CACHE PATH
    "The IEEE registry files (Debian's ieee-data) the MAC vendor table is made from")
# Debian's python3 (scripts/deps) before any other on PATH.
find_program(KV_PYTHON3 python3 HINTS /usr/bin REQUIRED)

function(kv_mac_vendor_table out)
  set(generator ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_mac_vendor_table.py)
  set(inputs)
  foreach(file oui.csv mam.csv oui36.csv iab.csv)
    if(NOT EXISTS ${KV_IEEE_DATA_DIR}/${file})
      message(FATAL_ERROR "${KV_IEEE_DATA_DIR}/${file} is missing: install Debian's ieee-data "
                          "(scripts/deps lists it)")
    endif()
    list(APPEND inputs ${KV_IEEE_DATA_DIR}/${file})
  endforeach()
  # The registry date comes from here when the file is there.
  if(EXISTS ${KV_IEEE_DATA_DIR}/.lastupdate)
    list(APPEND inputs ${KV_IEEE_DATA_DIR}/.lastupdate)
  endif()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/MacVendorTable.cpp)
  add_custom_command(
    OUTPUT ${table}
    COMMAND ${KV_PYTHON3} ${generator} ${KV_IEEE_DATA_DIR} ${table}
    DEPENDS ${generator} ${inputs}
    COMMENT "Making the MAC vendor table from ${KV_IEEE_DATA_DIR}"
    VERBATIM)
  # The names lie in one string literal longer than the 64 KiB the standard
  # asks compilers to support; GCC and clang take it.
  set_source_files_properties(${table} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
  set(${out} ${table} PARENT_SCOPE)
endfunction()
