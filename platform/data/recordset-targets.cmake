# Tests, fuzzer and tools of the record set, its stream and Data.dat.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/datadat ${CMAKE_CURRENT_BINARY_DIR}/datadat)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/tests/recordset ${CMAKE_CURRENT_BINARY_DIR}/tests/recordset)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/fuzz ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
