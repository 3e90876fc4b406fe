# Files, profile, process, HTTP and clock services.
set(services_tests FilesServicesTest.cpp HttpServicesTest.cpp ClockServicesTest.cpp CodePageTest.cpp)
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
