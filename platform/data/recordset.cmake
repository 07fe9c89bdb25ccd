# Record sets, their stream, their value texts (numbers, dates, SQL types) and the Data.dat account-set file.
list(APPEND KVDATA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RecordSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordSetValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordSetStorage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordSetStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordSetWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordSetParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateTimeText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqlTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataDat.cpp
)
