# The program's layers, kept by the build. Every library declared under src/
# belongs to one of them:
#
#   core     hotel_core: the database layer and what every unit shares.
#            Qt Core and Sql only: no Gui, no widgets, no report engine.
#   logic    every other library, unless it says otherwise: the report engine
#            (hotel_report) and each subsystem's src/<folder> library with its
#            schema, logic units and writers. Qt Core, Sql and Gui, the core,
#            the report engine and other logic libraries; no widgets, no
#            printer, no prompt layer, no window.
#   windows  a library in a windows/ folder, or one marked
#            HOTEL_LAYER windows (the shell's): anything.
#   desktop  hotel_desktop: the layer windows stand on.
#
# hotel_check_layers() runs once every library is declared and stops the
# configuration when a core or logic library links, or one of its files
# includes, what its layer may not have. The message names the library, the
# file and the header, so that the fix is plain: move the code into the
# folder's windows/ library, or hand the window a result to show.

# Every build target declared in `dir` and the folders below it.
function(_hotel_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _hotel_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(_hotel_layer_of target out)
  get_target_property(layer ${target} HOTEL_LAYER)
  if(NOT layer)
    get_target_property(dir ${target} SOURCE_DIR)
    if(dir MATCHES "/windows$")
      set(layer windows)
    else()
      set(layer logic)
    endif()
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

# Every library `target` links, directly or through the libraries it links.
function(_hotel_link_closure target out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" t "${t}")
    if(t MATCHES "\\$<" OR t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      set(t ${aliased})
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    get_target_property(type ${t} TYPE)
    set(props INTERFACE_LINK_LIBRARIES)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND props LINK_LIBRARIES)
    endif()
    foreach(p ${props})
      get_target_property(libs ${t} ${p})
      if(libs)
        list(APPEND queue ${libs})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The header names of Qt modules (class headers such as QComboBox and the
# lower-case files beside them).
function(_hotel_qt_headers module out)
  set(names)
  get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(d ${dirs})
    if(d MATCHES "/Qt${module}$")
      file(GLOB files RELATIVE ${d} ${d}/*)
      list(APPEND names ${files})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

function(hotel_check_layers)
  _hotel_targets_below(${PROJECT_SOURCE_DIR}/src targets)
  _hotel_qt_headers(Widgets widgetHeaders)
  _hotel_qt_headers(PrintSupport printHeaders)
  _hotel_qt_headers(Gui guiHeaders)
  list(APPEND widgetHeaders ${printHeaders})
  # The desktop layer's own headers: the prompt layer, forms, entry
  # conventions, window helpers, preview and launch.
  set(desktopHeaders "^(common/)?(ui|forms|formkit|entry|animate|combocode|widgethelpers|reportpreview|reportlaunch)\\.h$")

  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC|SHARED|OBJECT|MODULE)_LIBRARY$")
      continue()
    endif()
    _hotel_layer_of(${target} layer)
    if(NOT layer STREQUAL "logic" AND NOT layer STREQUAL "core")
      continue()
    endif()

    _hotel_link_closure(${target} linked)
    foreach(lib ${linked})
      set(refused "")
      if(lib MATCHES "^Qt[0-9]*::(Widgets|PrintSupport|OpenGLWidgets)$")
        set(refused "it links ${lib}")
      elseif(layer STREQUAL "core" AND (lib MATCHES "^Qt[0-9]*::Gui$" OR lib STREQUAL "hotel_report"))
        set(refused "the core links ${lib}")
      elseif(NOT lib MATCHES "::")
        get_target_property(libDir ${lib} SOURCE_DIR)
        if(libDir MATCHES "^${PROJECT_SOURCE_DIR}/src(/|$)")
          _hotel_layer_of(${lib} libLayer)
          if(libLayer STREQUAL "windows" OR libLayer STREQUAL "desktop")
            set(refused "it links the ${libLayer} library ${lib}")
          endif()
        endif()
        if(lib STREQUAL "hotel_common")
          set(refused "it links hotel_common, which brings the desktop layer: link hotel_core and hotel_report")
        endif()
      endif()
      if(refused)
        message(FATAL_ERROR "${target} is a ${layer} library, but ${refused}. Windows belong in a windows/ "
                            "library of their own; see docs/ARCHITECTURE.md.")
      endif()
    endforeach()

    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(src ${sources})
      if(NOT IS_ABSOLUTE ${src})
        set(src ${dir}/${src})
      endif()
      if(NOT EXISTS ${src})
        continue()
      endif()
      file(READ ${src} text)
      # A core or engine header may name its desktop half for code that links
      # the desktop layer (helpers.h, report.h): that one block is skipped.
      string(REGEX REPLACE "#ifdef HOTEL_DESKTOP_LAYER\n#include \"[a-z]+\\.h\"\n#endif" "" text "${text}")
      string(REGEX MATCHALL "#[ \t]*include[ \t]*[<\"][^>\"\n]+[>\"]" lines "${text}")
      foreach(line ${lines})
        string(REGEX REPLACE "^#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]$" "\\1" header "${line}")
        get_filename_component(headerName ${header} NAME)
        set(refused FALSE)
        if(header MATCHES "^Qt(Widgets|PrintSupport)(/|$)" OR header MATCHES "(^|/)windows/"
           OR header MATCHES "${desktopHeaders}")
          set(refused TRUE)
        elseif(NOT header MATCHES "/" AND headerName IN_LIST widgetHeaders)
          set(refused TRUE)
        elseif(layer STREQUAL "core"
               AND (header MATCHES "^QtGui(/|$)" OR header MATCHES "^(common/)?report[a-z]*\\.h$"
                    OR (NOT header MATCHES "/" AND headerName IN_LIST guiHeaders)))
          set(refused TRUE)
        endif()
        if(refused)
          message(FATAL_ERROR "${src} belongs to the ${layer} library ${target} and includes ${header}, which "
                              "its layer may not use. Windows, prompts and printers belong in a windows/ "
                              "library; see docs/ARCHITECTURE.md.")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
