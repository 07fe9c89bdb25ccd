# Tests of the text comparison, the data set and its item model.
kv_test(kvdata_dataset_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/dataset/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/dataset/TextCompareTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/dataset/DataSetFilterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/dataset/DataSetOrderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/dataset/DataSetEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/dataset/DataSetFieldsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/dataset/DataSetModelTest.cpp
  LIBS kvdata Qt6::Test
  # the filter parser and the text keys are private to the library
  INCLUDES ${CMAKE_CURRENT_LIST_DIR}
)
