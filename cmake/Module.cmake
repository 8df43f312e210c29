# Warnings for our own code only; outside headers are included as system headers.
set(PELLIX_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(PELLIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O1)
  add_link_options(-fsanitize=address,undefined)
endif()

# pellix_sources(<out-var> <top> <dir>...): every .cpp below <top>/<dir>, found
# again on every build so new files need no CMake edit.
function(pellix_sources out top)
  set(srcs)
  foreach(d IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# pellix_library(<target> DIRS <dir>... [DEPS <target>...])
# A static library of every .cpp below the given folders (relative to src/).
# A folder without sources yet gives an interface library, so the tree always builds.
function(pellix_library name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  pellix_sources(srcs src ${M_DIRS})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    target_compile_options(${name} PRIVATE ${PELLIX_WARNINGS})
    target_compile_definitions(${name} PUBLIC
      PELLIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      PELLIX_VERSION="${PROJECT_VERSION}"
      PELLIX_BUILD_TYPE="${CMAKE_BUILD_TYPE}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    target_compile_definitions(${name} INTERFACE
      PELLIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      PELLIX_VERSION="${PROJECT_VERSION}"
      PELLIX_BUILD_TYPE="${CMAKE_BUILD_TYPE}")
  endif()
endfunction()

# pellix_test(<target> DIRS <dir>... [DEPS <target>...])
# One GoogleTest executable of every .cpp below the given folders (relative to tests/),
# its cases registered with ctest one by one. Tests run headless.
function(pellix_test name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  pellix_sources(srcs tests ${M_DIRS})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${M_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${PELLIX_WARNINGS})
  target_compile_definitions(${name} PRIVATE PELLIX_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# pellix_bench(<target> DIRS <dir>... [DEPS <target>...])
function(pellix_bench name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  pellix_sources(srcs bench ${M_DIRS})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${M_DEPS} benchmark::benchmark)
  target_compile_options(${name} PRIVATE ${PELLIX_WARNINGS})
endfunction()
