# The layers written down: reads every #include "..." in the .h and .cpp
# files under SOURCE_ROOT and fails when a folder includes a header of a
# folder it may not. A file may always include headers of its own folder.
#
#   cmake -DSOURCE_ROOT=<src> -P check_includes.cmake
#
# From the bottom up: the platform; the number helpers; the toolkit and the
# pure models; the analysis; the screens; the shell. A layer may include the
# layers below it, never one above nor a neighbour of its own height (the
# screens do not include each other; the shell wires them together). The
# command line sits above the screens and below the shell, whose entry
# point hands it the arguments.

set(platform "platform")
set(numbers "numbers")
set(models "illustration/model" "config/model")
set(below_screens ${platform} ${numbers} "ui" ${models} "analysis")
set(screens "illustration" "output" "config" "filer" "manual")

# Each folder and the folders it may include besides its own.
set(allowed_platform "")
set(allowed_platform/terminal ${platform})
set(allowed_numbers "")
set(allowed_ui ${platform} ${numbers})
set(allowed_illustration/model ${platform} ${numbers})
set(allowed_config/model ${platform} ${numbers})
set(allowed_analysis ${platform} ${numbers} ${models})
foreach(screen ${screens})
  set(allowed_${screen} ${below_screens})
endforeach()
# Charts draw the analysis's figures; only the command line uses them.
set(allowed_charts ${below_screens})
set(allowed_cli ${below_screens} ${screens} "charts")
set(allowed_shell ${below_screens} ${screens} "cli" "platform/terminal")

if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "usage: cmake -DSOURCE_ROOT=<folder> -P check_includes.cmake")
endif()

file(GLOB_RECURSE files RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*.h ${SOURCE_ROOT}/*.cpp)
list(SORT files)
set(faults "")
foreach(file ${files})
  get_filename_component(folder ${file} DIRECTORY)
  if(NOT DEFINED allowed_${folder})
    list(APPEND faults "${file}: folder '${folder}' is not a layer of the allowed list")
    continue()
  endif()
  file(STRINGS ${SOURCE_ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    get_filename_component(header_folder ${header} DIRECTORY)
    if(header_folder STREQUAL "" OR header_folder STREQUAL folder)
      continue()
    endif()
    list(FIND allowed_${folder} ${header_folder} found)
    if(found EQUAL -1)
      list(APPEND faults "${file}: includes \"${header}\" (${folder} may not include ${header_folder})")
    endif()
  endforeach()
endforeach()

if(faults)
  foreach(fault ${faults})
    message(STATUS "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} includes against the layers (tests/check_includes.cmake)")
endif()
list(LENGTH files count)
message(STATUS "${count} files follow the layers")
