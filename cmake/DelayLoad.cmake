# Delay-loaded DLLs on Windows: the program loads such a DLL on the first call
# of one of its functions instead of at start, so that korvello.exe imports at
# start only the DLLs a window needs. dlltool makes a delay-load import
# library from the list of the functions called (<folder>/<dll>.def); a
# function used for the first time must go on its list, or the link fails
# and names it.
#   kv_link_delay_loaded(<target> <folder> <dll>...)
function(kv_link_delay_loaded target folder)
  if(NOT CMAKE_DLLTOOL)
    message(FATAL_ERROR "dlltool not found: it comes with MinGW-w64's binutils (scripts/deps)")
  endif()
  set(libs)
  foreach(dll ${ARGN})
    set(def ${folder}/${dll}.def)
    set(lib ${CMAKE_CURRENT_BINARY_DIR}/lib${dll}-delay.a)
    add_custom_command(OUTPUT ${lib}
                       COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --output-delaylib ${lib}
                       DEPENDS ${def} VERBATIM)
    list(APPEND libs ${lib})
  endforeach()
  add_custom_target(${target}_delay_libs DEPENDS ${libs})
  add_dependencies(${target} ${target}_delay_libs)
  target_link_libraries(${target} PRIVATE ${libs})
endfunction()
