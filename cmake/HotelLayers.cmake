# The program's layers, kept by the build. Every library declared under src/
# belongs to one of them:
#
#   core     hotel_core (src/core): the database layer and what every unit
#            shares. Qt Core and Sql only: no Gui, no widgets, no report engine.
#   logic    every other library, unless it says otherwise: the report engine
#            (hotel_report, src/reportengine) and each subsystem's src/<folder>
#            library with its schema, logic units and writers. Qt Core, Sql and
#            Gui, the core, the report engine and other logic libraries; no
#            widgets, no printer, no prompt layer, no window.
#   windows  a library in a windows/ folder, or one marked
#            HOTEL_LAYER windows (the shell's): anything.
#   desktop  hotel_desktop (src/desktop): the layer windows stand on.
#
# hotel_check_layers() runs once every library is declared. It stops the
# configuration when a core or logic library links what its layer may not
# have, and it makes every build check, before a library compiles, what the
# library's files include (cmake/HotelLayerCheck.cmake). The message names the
# library, the file and the header, so that the fix is plain: move the code
# into the folder's windows/ library, hand the window a result to show, or
# move the shared code down to a module both link.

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

# Checks, once every library is declared:
# - when CMake configures, what each core or logic library links;
# - at every build, before the library compiles and again whenever one of its
#   files changes, what each of its files includes (HotelLayerCheck.cmake,
#   told the library's layer, the Qt headers it may not use and the folders
#   of the libraries it links). A logic library includes only headers of the
#   libraries its links reach, so the order of the modules is the order of
#   their links: `rooms` cannot reach into the front office.
function(hotel_check_layers)
  _hotel_targets_below(${PROJECT_SOURCE_DIR}/src targets)
  _hotel_qt_headers(Widgets widgetHeaders)
  _hotel_qt_headers(PrintSupport printHeaders)
  _hotel_qt_headers(Gui guiHeaders)
  list(APPEND widgetHeaders ${printHeaders})
  set(layersDir ${CMAKE_BINARY_DIR}/layers)
  file(MAKE_DIRECTORY ${layersDir})
  file(WRITE ${layersDir}/qtheaders.cmake.in
       "set(widgetHeaders \"${widgetHeaders}\")\nset(guiHeaders \"${guiHeaders}\")\n")
  configure_file(${layersDir}/qtheaders.cmake.in ${layersDir}/qtheaders.cmake COPYONLY)

  # The folder table: each logic or core library's folder below src/.
  set(folders)
  set(owners)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC|SHARED|OBJECT|MODULE)_LIBRARY$")
      continue()
    endif()
    _hotel_layer_of(${target} layer)
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${dir})
    if((layer STREQUAL "logic" OR layer STREQUAL "core") AND NOT rel STREQUAL "")
      list(APPEND folders ${rel})
      list(APPEND owners ${target})
    endif()
  endforeach()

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

    # What its files may include from the other libraries: the folders of
    # those it links, itself and the core (every library stands on it).
    set(reach ${target} hotel_core ${linked})
    set(reachFolders)
    set(otherFolders)
    list(LENGTH folders n)
    if(n GREATER 0)
      math(EXPR last "${n} - 1")
      foreach(i RANGE ${last})
        list(GET folders ${i} folder)
        list(GET owners ${i} owner)
        if(owner IN_LIST reach)
          list(APPEND reachFolders "${folder}=${owner}")
        else()
          list(APPEND otherFolders "${folder}=${owner}")
        endif()
      endforeach()
    endif()

    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(files)
    foreach(src ${sources})
      if(NOT IS_ABSOLUTE ${src})
        set(src ${dir}/${src})
      endif()
      if(EXISTS ${src} AND src MATCHES "\\.(h|hpp|cpp|cc)$")
        list(APPEND files ${src})
      endif()
    endforeach()
    set(reportReach FALSE)
    if(hotel_report IN_LIST reach)
      set(reportReach TRUE)
    endif()
    set(manifest ${layersDir}/${target}.cmake)
    file(WRITE ${manifest}.in
         "set(TARGET \"${target}\")\nset(LAYER \"${layer}\")\nset(FILES \"${files}\")\n"
         "set(REACH_FOLDERS \"${reachFolders}\")\nset(OTHER_FOLDERS \"${otherFolders}\")\n"
         "set(REPORT_REACH ${reportReach})\ninclude(\"${layersDir}/qtheaders.cmake\")\n")
    configure_file(${manifest}.in ${manifest} COPYONLY)
    set(stamp ${layersDir}/${target}.checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -P ${PROJECT_SOURCE_DIR}/cmake/HotelLayerCheck.cmake
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${files} ${manifest} ${PROJECT_SOURCE_DIR}/cmake/HotelLayerCheck.cmake
      COMMENT "Checking the layers of ${target}"
      VERBATIM)
    add_custom_target(${target}_layers DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layers)
  endforeach()
endfunction()
