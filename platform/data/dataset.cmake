# Text comparison, data sets and their item model.
list(APPEND KVDATA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TextCompare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilterExpression.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyIndex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSetFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSetView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSetSearch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSetModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DBSumList.cpp
)
