# Precompiled headers: the heavy Qt, standard-library and GoogleTest headers, compiled once per kind
# of target and reused (REUSE_FROM) by every library, module, test and benchmark of that kind. The
# kind is what decides whether one precompiled header fits another target: QtWidgets or QtCore only,
# GoogleTest or not, hidden or default visibility. kv_pch(TARGET) registers a target; at the end of
# the configuration kv_pch_apply() gives each registered target the header of its kind.
# The sources still include what they use: clang-tidy reads them without the precompiled header.

option(KV_PCH "Precompile the common Qt, standard-library and GoogleTest headers" ON)

set(KV_PCH_CORE_HEADERS
  <algorithm> <functional> <map> <memory> <optional> <string> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
  <QObject> <QPointer> <QRegularExpression> <QScopeGuard> <QSet> <QString> <QStringList> <QTimer>
  <QVariant>)
set(KV_PCH_WIDGETS_HEADERS
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QDialog> <QFormLayout> <QGridLayout>
  <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter>
  <QPushButton> <QRadioButton> <QTabWidget> <QToolButton> <QTreeView> <QVBoxLayout> <QWidget>)
set(KV_PCH_TEST_HEADERS <gtest/gtest.h>)

set_property(GLOBAL PROPERTY KV_PCH_TARGETS "")

function(kv_pch target)
  if(KV_PCH)
    set_property(GLOBAL APPEND PROPERTY KV_PCH_TARGETS ${target})
  endif()
endfunction()

# _kv_pch_links(OUT TARGET): every library TARGET links, directly or through the libraries it links.
function(_kv_pch_links out target)
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(seen)
  while(queue)
    list(POP_FRONT queue item)
    # $<LINK_ONLY:x> brings x's code but not its compile definitions, so it does not choose the
    # header (GoogleTest's GTEST_HAS_PTHREAD would differ); $<LINK_LIBRARY:FEATURE,x> names x
    if(item MATCHES "^\\$<LINK_ONLY:")
      continue()
    endif()
    string(REGEX REPLACE "^\\$<LINK_LIBRARY:[A-Z_]+,(.*)>$" "\\1" item "${item}")
    if(NOT item OR item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND queue ${more})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# _kv_pch_host(OUT QT TEST VISIBILITY): the target whose precompiled header a target of that kind
# reuses, made on first use: an object library of one empty source with the same options.
function(_kv_pch_host out qt test visibility)
  set(host kv_pch_${qt}_${test}_${visibility})
  set(${out} ${host} PARENT_SCOPE)
  if(TARGET ${host})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${host}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own unit.\n")
  add_library(${host} OBJECT EXCLUDE_FROM_ALL ${source})
  set_target_properties(${host} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  target_compile_options(${host} PRIVATE ${KV_WARNINGS})
  set(headers ${KV_PCH_CORE_HEADERS})
  if(qt STREQUAL "widgets")
    target_link_libraries(${host} PRIVATE Qt6::Widgets)
    list(APPEND headers ${KV_PCH_WIDGETS_HEADERS})
  else()
    target_link_libraries(${host} PRIVATE Qt6::Core)
  endif()
  if(test STREQUAL "gtest")
    target_link_libraries(${host} PRIVATE GTest::gtest)
    list(APPEND headers ${KV_PCH_TEST_HEADERS})
  endif()
  if(visibility STREQUAL "hidden")
    set_target_properties(${host} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # without the header's time in it, ccache can take the units built on it
    target_compile_options(${host} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  target_precompile_headers(${host} PRIVATE ${headers})
endfunction()

function(kv_pch_apply)
  get_property(targets GLOBAL PROPERTY KV_PCH_TARGETS)
  foreach(target IN LISTS targets)
    _kv_pch_links(links ${target})
    if(NOT "Qt6::Core" IN_LIST links)
      continue()
    endif()
    set(qt core)
    if("Qt6::Widgets" IN_LIST links)
      set(qt widgets)
    endif()
    set(test plain)
    if("GTest::gtest" IN_LIST links)
      set(test gtest)
    endif()
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(NOT visibility STREQUAL "hidden")
      set(visibility default)
    endif()
    _kv_pch_host(host ${qt} ${test} ${visibility})
    target_precompile_headers(${target} REUSE_FROM ${host})
  endforeach()
endfunction()
