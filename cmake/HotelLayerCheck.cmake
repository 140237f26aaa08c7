# Run by the build (cmake -P) for one core or logic library, whenever one of
# its files changed: refuses an include its layer may not use, and a header of
# a library it does not link. MANIFEST names the file hotel_check_layers()
# wrote for the library (cmake/HotelLayers.cmake).
cmake_minimum_required(VERSION 3.20)
include(${MANIFEST})

set(desktopHeaders "^(desktop/.*|(ui|forms|formkit|entry|animate|combocode|widgethelpers|reportpreview|reportlaunch|controlevents)\\.h)$")
set(problems "")

foreach(src ${FILES})
  file(READ ${src} text)
  # A core or engine header may name its desktop half for code that links
  # the desktop layer (core/helpers.h, reportengine/report.h): that one block is skipped.
  string(REGEX REPLACE "#ifdef HOTEL_DESKTOP_LAYER\n#include \"[a-z/]+\\.h\"\n#endif" "" text "${text}")
  string(REGEX MATCHALL "#[ \t]*include[ \t]*[<\"][^>\"\n]+[>\"]" lines "${text}")
  foreach(line ${lines})
    string(REGEX REPLACE "^#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]$" "\\1" header "${line}")
    get_filename_component(headerName ${header} NAME)
    set(why "")
    if(header MATCHES "^Qt(Widgets|PrintSupport)(/|$)" OR header MATCHES "(^|/)windows/"
       OR header MATCHES "${desktopHeaders}"
       OR (NOT header MATCHES "/" AND headerName IN_LIST widgetHeaders))
      set(why "which its layer may not use: windows, prompts and printers belong in a windows/ library")
    elseif(LAYER STREQUAL "core"
           AND (header MATCHES "^QtGui(/|$)" OR header MATCHES "^(reportengine/.*|report[a-z]*\\.h)$"
                OR (NOT header MATCHES "/" AND headerName IN_LIST guiHeaders)))
      set(why "which the core may not use: the core has no Qt Gui and no report engine")
    elseif(header MATCHES "^reportengine/" AND NOT REPORT_REACH)
      set(why "but ${TARGET} does not link the report engine hotel_report")
    elseif(header MATCHES "/")
      # A header of another library: the deepest folder that holds it names it.
      set(best "")
      set(bestOwner "")
      set(reached FALSE)
      foreach(entry ${REACH_FOLDERS} ${OTHER_FOLDERS})
        string(REGEX REPLACE "=.*$" "" folder "${entry}")
        string(REGEX REPLACE "^.*=" "" owner "${entry}")
        string(FIND "${header}" "${folder}/" at)
        string(LENGTH "${folder}" len)
        string(LENGTH "${best}" bestLen)
        if(at EQUAL 0 AND len GREATER bestLen)
          set(best "${folder}")
          set(bestOwner "${owner}")
          if(entry IN_LIST REACH_FOLDERS)
            set(reached TRUE)
          else()
            set(reached FALSE)
          endif()
        endif()
      endforeach()
      if(bestOwner AND NOT reached)
        set(why "a header of ${bestOwner}, which ${TARGET} does not link: a module reaches only the modules below it")
      endif()
    endif()
    if(why)
      string(APPEND problems "\n  ${src} includes ${header}, ${why}")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "${TARGET} is a ${LAYER} library:${problems}\nSee docs/ARCHITECTURE.md.")
endif()
