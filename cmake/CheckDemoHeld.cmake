# Run after quorvane is linked: fails the build when the program no longer holds the board-game
# demo's three windows. Nothing in the card game opens them, so a linker that drops unreferenced
# code would leave them out without a word.
#   cmake -DNM=<nm> -DPROGRAM=<the built quorvane> -P CheckDemoHeld.cmake
execute_process(COMMAND "${NM}" -C "${PROGRAM}"
                OUTPUT_VARIABLE symbols ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not list the symbols of ${PROGRAM}: ${errors}")
endif()
set(missing)
foreach(window Pendrova frmguess frmrules)
  string(FIND "${symbols}" "${window}::${window}()" at)
  if(at EQUAL -1)
    list(APPEND missing ${window})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "${PROGRAM} does not hold the board-game demo's windows: ${missing}")
endif()
