# Each folder of common/ is a static library of its own, so that a target builds
# only the modules it needs. Sources are found by glob; adding a file needs no edit here.
# EXCLUDE: a regular expression of the sources (by their path in the folder) that another
# library of the folder builds.
function(kavro_module name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(ARG_EXCLUDE)
    foreach(_f ${_src})
      file(RELATIVE_PATH _rel ${CMAKE_CURRENT_SOURCE_DIR} ${_f})
      if(_rel MATCHES "${ARG_EXCLUDE}")
        list(REMOVE_ITEM _src ${_f})
      endif()
    endforeach()
  endif()
  if(_src)
    file(GLOB_RECURSE _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${_src} ${_hdr})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/common)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/common)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# One test executable per folder of tests/; every TEST in it is registered with CTest.
# PROGRAM: the program whose code the folder tests (default KAVROBase, whose texts the
# shared code names); the test main runs under its name, so its profile is the program's.
function(kavro_test_folder dir)
  cmake_parse_arguments(ARG "" "PROGRAM" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  if(NOT _src)
    return()
  endif()
  set(_name test_${dir})
  string(REPLACE "/" "_" _name ${_name})
  if(NOT ARG_PROGRAM)
    set(ARG_PROGRAM KAVROBase)
  endif()
  set(_program_src ${CMAKE_CURRENT_BINARY_DIR}/${_name}_program.cpp)
  file(CONFIGURE OUTPUT ${_program_src}
       CONTENT "extern const char* const kTestProgramName;\nconst char* const kTestProgramName = \"${ARG_PROGRAM}\";\n")
  add_executable(${_name} ${_src} ${_program_src})
  # DEPENDS names the libraries a folder's tests need; without it they get all of common.
  if(NOT ARG_DEPENDS)
    set(ARG_DEPENDS kavro_common)
  endif()
  target_link_libraries(${_name} PRIVATE kavro_testsupport ${ARG_DEPENDS})
  # The sanitizers take their options from the test main (a list here would pass only its
  # first variable).
  gtest_discover_tests(${_name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# A program: its sources but main.cpp form the library <name>_lib, which its tests link;
# the executable is main.cpp on that library. It links the shared library only.
function(kavro_program name)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  if(_src)
    add_library(${name}_lib STATIC ${_src})
    target_include_directories(${name}_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_lib PUBLIC kavro_common)
  else()
    add_library(${name}_lib INTERFACE)
    target_include_directories(${name}_lib INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_lib INTERFACE kavro_common)
  endif()
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  kavro_reader_beside(${name})
endfunction()

# The reader process of outside binary files (kavro-reader) lies beside a program that reads
# them, in the build tree as where both are installed. For a program made in the current
# folder.
function(kavro_reader_beside name)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/kavro-reader
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:kavro-reader> ${CMAKE_CURRENT_BINARY_DIR}/kavro-reader
    DEPENDS kavro-reader)
  add_custom_target(${name}_reader DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/kavro-reader)
  add_dependencies(${name} ${name}_reader)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()
