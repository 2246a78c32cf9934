# tran.hlp in the run directory, compiled from help.txt whenever the text or the tool changes.
set(QV_HELP_FILE ${QV_RUN_DIR}/tran.hlp)
add_custom_command(
  OUTPUT ${QV_HELP_FILE}
  COMMAND qvhelp ${CMAKE_CURRENT_LIST_DIR}/help.txt ${QV_HELP_FILE}
  DEPENDS qvhelp ${CMAKE_CURRENT_LIST_DIR}/help.txt
  COMMENT "Compiling the help topics into tran.hlp"
  VERBATIM)
add_custom_target(qv_help ALL DEPENDS ${QV_HELP_FILE})

# The tests read the built tran.hlp. Their target is made after this folder, so the
# dependency is added once the whole project has been read.
function(qv_help_for_tool_tests)
  foreach(tests test_tools test_shell test_terminal)
    if(TARGET ${tests})
      add_dependencies(${tests} qv_help)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qv_help_for_tool_tests)
