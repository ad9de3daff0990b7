# SPDX-License-Identifier: MIT
# The label check's own test: on a project with a test for each way of breaking the rule, the
# check fails and names every one of them, and none of those that keep it.
# Usage: cmake -DCTEST=CTEST_COMMAND -DGENERATOR=GENERATOR -DWORK=DIR -P check_labels_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/labels_fixture -B ${WORK}
                        -G ${GENERATOR}
  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the fixture project does not configure:\n${errors}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DCTEST=${CTEST} -DBUILD=${WORK}
                        -P ${CMAKE_CURRENT_LIST_DIR}/check_labels.cmake
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
set(faults "")
if(status EQUAL 0)
  string(APPEND faults "the check passed\n")
endif()
foreach(named IN ITEMS "no_label (no label)" "two_labels (slow, unit)" "other_label (x11)"
                       "label_in_other_words (units)")
  string(FIND "${output}" "${named}" at)
  if(at EQUAL -1)
    string(APPEND faults "it does not name ${named}\n")
  endif()
endforeach()
foreach(kept IN ITEMS one_label one_e2e_label)
  string(FIND "${output}" "${kept}" at)
  if(NOT at EQUAL -1)
    string(APPEND faults "it names ${kept}, which has one label\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}the check said:\n${output}")
endif()
message("label check: every broken label named, the kept one not")
