# qx_library(<target> <folder> [RECURSE] [FOR_TESTS] [deps...])
# One folder, one static library: every *.cpp of the folder except *_test.cpp (with RECURSE, of its
# subfolders too). The *_test.cpp files form the test program <target>_tests. FOR_TESTS: a library that
# only test programs link, compiled as their own sources are (no program links it across libraries).
function(qx_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RECURSE;FOR_TESTS" "" "")
  set(glob GLOB)
  if(arg_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  file(${glob} tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*_test.cpp)
  qx_keep_threads_test_sources(tests)
  set(deps ${arg_UNPARSED_ARGUMENTS})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${deps})
    if(arg_FOR_TESTS)
      target_compile_options(${target} PRIVATE ${QX_TEST_COMPILE})
      if(QX_BUILD_TESTS AND "GTest::gtest" IN_LIST deps)
        qx_test_sources(${target})
      endif()
    else()
      target_compile_options(${target} PRIVATE ${QX_LTO_COMPILE})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
  if(QX_BUILD_TESTS AND tests)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} GTest::gtest GTest::gtest_main)
    target_compile_options(${target}_tests PRIVATE ${QX_TEST_COMPILE})
    qx_test_sources(${target}_tests)
    target_link_options(${target}_tests PRIVATE ${QX_PLAIN_LINK})
    target_compile_definitions(${target}_tests PRIVATE
      QX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QX_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    qx_label_threads_tests(${target}_tests)
  endif()
endfunction()

# qx_preload_library(<target> <folder> [deps...])
# A library that a test preloads into a program it runs (LD_PRELOAD): a shared module of the folder's
# *.cpp but *_test.cpp, of its own code alone, built without the sanitizers (their runtime would then
# have to be loaded before it) and linking the dynamic loader's library for dlsym. The folder's probe/*.cpp
# form the program <target>_probe that its tests run under it; the *_test.cpp files form <target>_tests,
# which link the deps and find the module in QX_PRELOAD_LIBRARY and the probe in QX_PRELOAD_PROBE.
function(qx_preload_library target folder)
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  add_library(${target} MODULE ${srcs})
  foreach(property COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(options ${target} ${property})
    if(options)
      list(FILTER options EXCLUDE REGEX "^-fsanitize")
      set_property(TARGET ${target} PROPERTY ${property} ${options})
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  file(GLOB probe CONFIGURE_DEPENDS ${dir}/probe/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(QX_BUILD_TESTS AND tests AND probe)
    add_executable(${target}_probe ${probe})
    target_link_libraries(${target}_probe PRIVATE TBB::tbb)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
    target_compile_options(${target}_tests PRIVATE ${QX_TEST_COMPILE})
    qx_test_sources(${target}_tests)
    target_link_options(${target}_tests PRIVATE ${QX_PLAIN_LINK})
    target_compile_definitions(${target}_tests PRIVATE QX_PRELOAD_LIBRARY="$<TARGET_FILE:${target}>"
      QX_PRELOAD_PROBE="$<TARGET_FILE:${target}_probe>")
    add_dependencies(${target}_tests ${target} ${target}_probe)
    gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 60)
    qx_label_threads_tests(${target}_tests)
  endif()
endfunction()

# qx_keep_threads_test_sources(<list variable>)
# In the ThreadSanitizer build, which runs the tests labelled "threads" alone, keeps of a test program's
# sources those that hold them (QX_THREADS_TEST_SOURCES): a test program is then built of these only.
function(qx_keep_threads_test_sources list)
  if(QX_THREAD_SANITIZER)
    list(FILTER ${list} INCLUDE REGEX "${QX_THREADS_TEST_SOURCES}")
    set(${list} ${${list}} PARENT_SCOPE)
  endif()
endfunction()

# qx_label_threads_tests(<test program>)
# Labels "threads" those of the program's tests whose names match one of QX_THREADS_TESTS (regular
# expressions), as ctest reads the tests that gtest_discover_tests listed (in <program>_TESTS); call it
# after that. The test-tsan workflow runs the tests so labelled.
function(qx_label_threads_tests program)
  list(JOIN QX_THREADS_TESTS "|" pattern)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${program}_labels.cmake)
  file(WRITE ${script}
    "foreach(test IN LISTS ${program}_TESTS)\n"
    "  if(test MATCHES [=[${pattern}]=])\n"
    "    set_tests_properties(\"\${test}\" PROPERTIES LABELS threads)\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
