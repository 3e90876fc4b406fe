# Files, profile, process, HTTP and clock services.
set(services_tests FilesServicesTest.cpp HttpServicesTest.cpp ClockServicesTest.cpp CodePageTest.cpp
                   ConsoleTextTest.cpp)
if(WIN32)
  # The conversions at the edge of Windows.
  list(APPEND services_tests WideTextTest.cpp)
endif()
kv_add_test(os_services_tests SOURCES ${services_tests} LIBS kv_os)
set(profile_tests ProfileTest.cpp)
if(WIN32)
  # A program folder named with characters GBK has not.
  list(APPEND profile_tests ProgramFolderTest.cpp)
endif()
kv_add_test(os_profile_tests SOURCES ${profile_tests} LIBS kv_os)
# The writer the profile test ends in the middle of its writes (Windows).
add_executable(os_profile_writer_child ProfileWriterChild.cpp)
target_link_libraries(os_profile_writer_child PRIVATE kv_os)
add_dependencies(os_profile_tests os_profile_writer_child)
if(WIN32)
  # The program the folder test copies into that folder and starts there.
  add_executable(os_program_folder_child ProgramFolderChild.cpp)
  target_link_libraries(os_program_folder_child PRIVATE kv_os)
  add_dependencies(os_profile_tests os_program_folder_child)
endif()

# The child the process tests start; it lands beside the test programs.
add_executable(os_process_test_child ProcessTestChild.cpp)
if(WIN32)
  target_link_libraries(os_process_test_child PRIVATE shell32)
endif()
kv_add_test(os_process_tests SOURCES ProcessTest.cpp LIBS kv_os)
add_dependencies(os_process_tests os_process_test_child)

# Where config.ini lives on Linux.
if(NOT WIN32)
  kv_add_test(os_config_path_tests SOURCES ConfigPathTest.cpp LIBS kv_os)
endif()

if(WIN32)
  # The same tests where the system's code pages are not GBK: English
  # (ANSI 1252, OEM 437) and Traditional Chinese (950). The check that the
  # usual test environment is GBK is left out there.
  foreach(locale en_US zh_TW)
    add_test(NAME os_services_${locale}_tests
             COMMAND ${KV_TESTS_DIR}/platform/os/wine-locale-test.sh ${locale}.UTF-8
                     $<TARGET_FILE:os_services_tests> --gtest_filter=-CodePage.*)
    set_tests_properties(os_services_${locale}_tests PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
    foreach(test os_profile_tests os_process_tests)
      string(REPLACE "_tests" "_${locale}_tests" name ${test})
      add_test(NAME ${name} COMMAND ${KV_TESTS_DIR}/platform/os/wine-locale-test.sh
                                    ${locale}.UTF-8 $<TARGET_FILE:${test}>)
      set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
    endforeach()
  endforeach()
endif()
