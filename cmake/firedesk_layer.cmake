# firedesk_layer(NAME [DEPENDENCIES...])
#
# Builds the folder NAME/ as the static library firedesk_NAME from every .cpp
# in it except the *_test.cpp files and main.cpp, and the tests beside the code
# as one GoogleTest executable registered with CTest. A folder that holds no
# code yet adds nothing, and a dependency on such a folder is dropped. Program layers that exist are collected in
# FIREDESK_PROGRAM_LAYERS so that the platform layer can link them.
function(firedesk_layer name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*_test.cpp)
  list(REMOVE_ITEM sources ${tests} ${CMAKE_SOURCE_DIR}/${name}/main.cpp)
  if(NOT sources)
    return()
  endif()

  set(library firedesk_${name})
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dependency ${ARGN})
    if(TARGET ${dependency} OR NOT dependency MATCHES "^firedesk_")
      target_link_libraries(${library} PUBLIC ${dependency})
    endif()
  endforeach()

  if(name MATCHES "^(reports|utilities|maintenance)$")
    set(FIREDESK_PROGRAM_LAYERS ${FIREDESK_PROGRAM_LAYERS} ${library} PARENT_SCOPE)
  endif()

  if(tests)
    add_executable(${library}_tests ${tests})
    target_link_libraries(${library}_tests PRIVATE ${library} firedesk_test_support GTest::gtest_main)
    gtest_discover_tests(${library}_tests
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES LABELS ${name}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
