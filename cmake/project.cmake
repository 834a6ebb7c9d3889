# Build rules shared by every target of the project, in both lanes.

# Warnings are errors everywhere; attached per target so that third-party
# code built alongside (GoogleTest) keeps its own settings.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Werror)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})

if(WIN32)
  # Real Windows: everything from the C and C++ runtimes linked in, so a
  # binary needs nothing but the system's own DLLs.
  target_link_options(project_options INTERFACE -static -static-libgcc -static-libstdc++)
  # No link time in the PE header: the same sources give the same bytes, so
  # a released plug-in can be rebuilt and compared.
  target_link_options(project_options INTERFACE -Wl,--no-insert-timestamp)
  target_link_libraries(project_options INTERFACE shlwapi user32 kernel32)
else()
  if(SANITIZE)
    target_compile_options(project_options INTERFACE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
  endif()
endif()

# LANE: the part of a file name that picks the lane's own source where the
# two lanes differ (box_recorder_windows.cpp, box_recorder_native.cpp, ...).
if(WIN32)
  set(LANE windows)
else()
  set(LANE native)
endif()

# platform: what a source of ours links to reach the Windows calls: the
# system on Windows, the stand-in on Linux.
add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE project_options)
if(NOT WIN32)
  target_link_libraries(platform INTERFACE standin)
endif()

# use_cp932_texts(TARGET): the target's texts are written as the user reads
# them, in UTF-8, and compiled into the code page 932 bytes that the host's
# ANSI calls take (GCC's -fexec-charset). Applied to every plug-in source
# and to the tests that compare its texts. Clang cannot convert; only the
# fuzz build uses it, which makes no plug-in and shows no box, so its texts
# may stay UTF-8 there.
function(use_cp932_texts target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP932)
  elseif(NOT FUZZ)
    message(FATAL_ERROR "${target}: this compiler cannot compile texts into code page 932")
  endif()
endfunction()

# add_part_library(NAME SOURCES...): the code of a deliverable, linked by
# its plug-in binary and by the tests.
function(add_part_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC platform)
  use_cp932_texts(${name})
  # Plug-in code never throws; nothing can cross the host's call.
  target_compile_options(${name} PRIVATE -fno-exceptions)
endfunction()

# add_plugin(NAME FILE_NAME SOURCE PARTS): the plug-in binary FILE_NAME
# (varsk.dll, tindrel.auf, ...) from its registration SOURCE and its part
# library PARTS. Only GetFilterTable is exported, in both lanes.
function(add_plugin name file_name source parts)
  if(FUZZ OR AVIUTL2_LANE)
    return()  # fuzz targets link the part libraries only; AviUtl 1.x
              # plug-ins are 32-bit
  endif()
  add_library(${name} SHARED ${source})
  target_link_libraries(${name} PRIVATE ${parts})
  use_cp932_texts(${name})
  # The registration record names the members it fills with designated
  # initialisers; every other member of the host's record is zero by the
  # language's rule, which is what the host expects, not an omission.
  target_compile_options(${name} PRIVATE -fno-exceptions -Wno-missing-field-initializers)
  get_filename_component(base ${file_name} NAME_WE)
  get_filename_component(ext ${file_name} EXT)
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME ${base} SUFFIX ${ext}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins)
  if(WIN32)
    target_link_options(${name} PRIVATE -Wl,--kill-at
      ${PROJECT_SOURCE_DIR}/common/plugin.def)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/common/plugin.def)
  else()
    target_link_options(${name} PRIVATE
      -Wl,--version-script=${PROJECT_SOURCE_DIR}/common/plugin.map -Wl,--no-undefined)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/common/plugin.map)
  endif()
endfunction()

# The windows64 lane: 64-bit Windows, where only the AviUtl2 plug-ins and
# their host simulator are built.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(AVIUTL2_LANE ON)
else()
  set(AVIUTL2_LANE OFF)
endif()

# add_aviutl2_plugin(NAME FILE_NAME DEF SOURCES... LIBS libs...): an AviUtl2
# generic plug-in, the 64-bit DLL FILE_NAME (tindrel.aux2, ...), exporting
# exactly the entry points its DEF file lists.
function(add_aviutl2_plugin name file_name def)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  add_library(${name} SHARED ${P_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_compile_options(${name} PRIVATE -fno-exceptions)
  get_filename_component(base ${file_name} NAME_WE)
  get_filename_component(ext ${file_name} EXT)
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME ${base} SUFFIX ${ext}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins
    LINK_DEPENDS ${def})
  target_link_options(${name} PRIVATE ${def})
endfunction()
