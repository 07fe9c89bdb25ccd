# cmake -DNM=nm -DMODULE=file.so -P ModuleExports.cmake: fails unless the module library's dynamic
# symbol table defines exactly the entry points GetForm and InitDLL (besides the linker's own).
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${MODULE}
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(found)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^[^ ]+" symbol "${line}")
  if(symbol AND NOT symbol MATCHES "^(__bss_start|_edata|_end|_init|_fini)$")
    list(APPEND found ${symbol})
  endif()
endforeach()
list(SORT found)
if(NOT found STREQUAL "GetForm;InitDLL")
  message(FATAL_ERROR "${MODULE} exports ${found}; a module library exports only GetForm and InitDLL")
endif()
