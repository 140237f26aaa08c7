# What makes a whole build shorter, for every target of the tree: headers
# read once and a faster link. A build from nothing (the test script's two
# trees, a fresh clone's CI) spent about half its compiling reading the same
# Qt, GoogleTest and project headers again for each of some 800 files, and a
# sixth of its time linking every test program, which holds the whole tree
# with its debug information.

# The gold linker of binutils, where the compiler takes it: it links a test
# program in half the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold HOTEL_HAS_GOLD)
if(HOTEL_HAS_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

# Precompiled headers: the headers nearly every file of a layer includes,
# compiled once for the layer and reused by each of its targets (their flags
# are the layer's: the same definitions where the headers read any). Each
# layer's own set, so that a logic file still cannot use a widget it did not
# include (cmake/HotelLayers.cmake checks what each file includes, and a
# logic library links no widgets). A compiler cache does not keep files
# compiled with a precompiled header, so a build through one (the
# developers' shared cache) compiles each file on its own, as before.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(_hotel_pch_default OFF)
else()
  set(_hotel_pch_default ON)
endif()
option(HOTEL_PRECOMPILED_HEADERS "Share precompiled Qt, GoogleTest and project headers" ${_hotel_pch_default})

set(_hotel_pch_core <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QHash> <QVector>
    <functional> <memory> <optional> <vector>
    "${PROJECT_SOURCE_DIR}/src/core/db.h" "${PROJECT_SOURCE_DIR}/src/core/helpers.h"
    "${PROJECT_SOURCE_DIR}/src/core/globals.h" "${PROJECT_SOURCE_DIR}/src/core/money.h"
    "${PROJECT_SOURCE_DIR}/src/core/rows.h" "${PROJECT_SOURCE_DIR}/src/core/context.h"
    "${PROJECT_SOURCE_DIR}/src/core/businessdate.h" "${PROJECT_SOURCE_DIR}/src/core/audit.h")
set(_hotel_pch_logic ${_hotel_pch_core} "${PROJECT_SOURCE_DIR}/src/reportengine/report.h")
set(_hotel_pch_windows ${_hotel_pch_logic} <QPushButton> <QLabel> <QLineEdit> <QComboBox> <QGridLayout>
    <QVBoxLayout> <QHBoxLayout> <QDateEdit> <QRadioButton> <QGroupBox> <QListWidget> <QTableWidget>
    <QKeyEvent> "${PROJECT_SOURCE_DIR}/src/desktop/formkit.h" "${PROJECT_SOURCE_DIR}/src/desktop/forms.h"
    "${PROJECT_SOURCE_DIR}/src/desktop/ui.h" "${PROJECT_SOURCE_DIR}/src/desktop/entry.h"
    "${PROJECT_SOURCE_DIR}/src/desktop/reportlaunch.h")
set(_hotel_pch_tests <gtest/gtest.h> "${PROJECT_SOURCE_DIR}/tests/support/testdb.h"
    "${PROJECT_SOURCE_DIR}/tests/support/builders.h")

# Every compiled target of the tree, once all are declared: the core, the
# logic libraries and programs, the window ones (those that link the desktop
# layer), and the test programs of each kind. The first target of a kind
# met that all of its kind build after compiles the headers; the others
# reuse them.
function(hotel_share_precompiled_headers)
  if(NOT HOTEL_PRECOMPILED_HEADERS)
    return()
  endif()
  _hotel_targets_below(${PROJECT_SOURCE_DIR} targets)
  # The hosts: each the target every other of its kind links or builds after.
  set(host_core hotel_core)
  set(host_logic hotel_report)
  set(host_windows hotel_desktop)
  set(host_tests hotel_testsupport)
  set(host_testwindows hotel_testsupport_windows)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _hotel_link_closure(${target} linked)
    if(target STREQUAL "hotel_core")
      set(kind core)
    elseif(target STREQUAL "hotel_testsupport_windows" OR hotel_testsupport_windows IN_LIST linked)
      set(kind testwindows)
    elseif(target STREQUAL "hotel_testsupport" OR hotel_testsupport IN_LIST linked)
      set(kind tests)
    elseif(target STREQUAL "hotel_desktop" OR hotel_desktop IN_LIST linked)
      set(kind windows)
    else()
      set(kind logic)
    endif()
    if(target STREQUAL "${host_${kind}}")
      if(kind STREQUAL "tests")
        set(headers ${_hotel_pch_logic} ${_hotel_pch_tests})
      elseif(kind STREQUAL "testwindows")
        set(headers ${_hotel_pch_windows} ${_hotel_pch_tests} <QApplication>)
      else()
        set(headers ${_hotel_pch_${kind}})
      endif()
      target_precompile_headers(${target} PRIVATE ${headers})
    else()
      target_precompile_headers(${target} REUSE_FROM ${host_${kind}})
    endif()
  endforeach()
endfunction()

# A unity build: each target's files compiled a few at a time as one, so
# that a build from nothing starts the compiler, loads the precompiled
# headers and instantiates the same templates once for a batch instead of
# once for every file. A file's own helpers (its unnamed namespace) share
# the batch with its neighbours' and so must not share their names. Off
# through a compiler cache, like the precompiled headers: a cached build
# recompiles one file, not its batch. GCC takes a class of one file of the
# batch that holds a type of that file's unnamed namespace for a class of a
# header (-Wsubobject-linkage): in a batch that warning means nothing.
option(HOTEL_UNITY_BUILD "Compile each target's files in batches" ${_hotel_pch_default})
if(HOTEL_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
  add_compile_options(-Wno-subobject-linkage)
endif()

# The files compiled alone in a unity build: each shares a helper's or a
# constant's name of its own with a file its batch would hold (the
# statements' schema and report files name their local helpers alike), or
# brings in a name a neighbour also declares. Every other file builds in a
# batch: a file's own names are its own, and what several files share
# stands once in a header (tests/support for the tests,
# docs/ARCHITECTURE.md).
set(_hotel_compiled_alone
    src/statements/daysums.cpp
    src/statements/ledgercontrol.cpp
    src/statements/ledgercontrolschema.cpp
    src/statements/reportsschema.cpp
    src/statements/revenueheads.cpp
    src/statements/revenuestatement.cpp)

function(hotel_compile_alone_where_needed)
  if(NOT HOTEL_UNITY_BUILD)
    return()
  endif()
  _hotel_targets_below(${PROJECT_SOURCE_DIR} targets)
  list(TRANSFORM _hotel_compiled_alone PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE files)
  foreach(file ${files})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file}, listed as compiled alone, is not in the tree")
    endif()
  endforeach()
  set_source_files_properties(${files} TARGET_DIRECTORY ${targets} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
