# The include check on a small tree: it passes as the tree is, and fails,
# naming the file and the header, once a model includes the toolkit or a
# folder outside the layers appears.
#
#   cmake -DCHECK=<check_includes.cmake> -DFIXTURE=<this folder> -P check_fixture.cmake

set(work ${CMAKE_CURRENT_BINARY_DIR}/include_check_tree)

function(fresh_tree)
  file(REMOVE_RECURSE ${work})
  file(COPY ${FIXTURE}/tree/ DESTINATION ${work})
endfunction()

function(run_check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${work} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_failure what expected)
  run_check(code output)
  if(code EQUAL 0)
    message(FATAL_ERROR "${what}: the check passed\n${output}")
  endif()
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: the report does not say '${expected}'\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

fresh_tree()
run_check(code output)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the tree as it is fails the check\n${output}")
endif()

fresh_tree()
file(APPEND ${work}/illustration/model/debt.h "#include \"ui/window.h\"\n")
expect_failure("a model including the toolkit"
               "illustration/model/debt.h: includes \"ui/window.h\" (illustration/model may not include ui)")
string(FIND "${output}" "output/report.cpp" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "an allowed include was reported\n${output}")
endif()

fresh_tree()
file(APPEND ${work}/ui/window.h "#include \"shell/main.h\"\n")
expect_failure("the toolkit including the shell"
               "ui/window.h: includes \"shell/main.h\" (ui may not include shell)")

fresh_tree()
file(WRITE ${work}/tools/helper.cpp "#include \"ui/window.h\"\n")
expect_failure("a folder outside the layers" "tools/helper.cpp: folder 'tools' is not a layer")

file(REMOVE_RECURSE ${work})
