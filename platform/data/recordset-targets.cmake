# Tests, fuzzer and tools of the record set and its stream.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/tests/recordset ${CMAKE_CURRENT_BINARY_DIR}/tests/recordset)
