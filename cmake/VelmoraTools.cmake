# A tool lives in tools/<topic>/: its physics in engine/ (plain C++, no Qt) and
# its windows in window/. tools/<topic>/CMakeLists.txt holds one line:
#
#   velmora_add_tool(<topic> [WINDOW_LIBS <targets...>] [ENGINE_LIBS <targets...>])
#
# which makes velmora_<topic>_engine (linking the number text core and the
# drawing lists, plus ENGINE_LIBS: other tools' engines it reuses) and
# velmora_<topic> (the windows, linking the engine, the platform layer and the
# pictures plus WINDOW_LIBS). A tool's windows register and open windows by
# name through the platform (platform/registry.h) and never link the
# application's library: the application links them. The program links every
# library under tools/ by itself.
function(velmora_add_tool topic)
  cmake_parse_arguments(T "" "" "WINDOW_LIBS;ENGINE_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB engine_sources CONFIGURE_DEPENDS ${dir}/engine/*.cpp ${dir}/engine/*.h)
  if(engine_sources)
    add_library(velmora_${topic}_engine STATIC ${engine_sources})
    target_include_directories(velmora_${topic}_engine PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(velmora_${topic}_engine PUBLIC velmora_num velmora_draw ${T_ENGINE_LIBS})
    velmora_assert_no_qt(velmora_${topic}_engine)
  endif()
  file(GLOB window_sources CONFIGURE_DEPENDS ${dir}/window/*.cpp ${dir}/window/*.h)
  if(window_sources)
    add_library(velmora_${topic} STATIC ${window_sources})
    target_include_directories(velmora_${topic} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(velmora_${topic} PUBLIC velmora_platform velmora_pictures ${T_WINDOW_LIBS})
    if(engine_sources)
      target_link_libraries(velmora_${topic} PUBLIC velmora_${topic}_engine)
    endif()
  endif()
endfunction()

# velmora_reaches(<out> <regex> <targets...>): sets <out> to the first library
# whose name matches <regex> that the targets reach through their link
# libraries, or to "" when none does.
function(velmora_reaches out regex)
  set(seen "")
  set(queue ${ARGN})
  set(${out} "" PARENT_SCOPE)
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "${regex}")
      set(${out} ${t} PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${t})
      get_target_property(libs ${t} LINK_LIBRARIES)
      get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
      foreach(l ${libs} ${ilibs})
        if(l AND NOT l MATCHES "-NOTFOUND$" AND NOT l MATCHES "^\\$<")
          list(APPEND queue ${l})
        endif()
      endforeach()
    endif()
  endwhile()
endfunction()

# velmora_reaches_qt(<out> <targets...>): sets <out> to the first Qt library
# the targets reach through their link libraries, or to "" when none does.
function(velmora_reaches_qt out)
  velmora_reaches(qt "^Qt[0-9]*::" ${ARGN})
  set(${out} "${qt}" PARENT_SCOPE)
endfunction()

# Fails the configure step when a target reaches any Qt library through its
# link libraries: the engines and their tests must build without Qt.
function(velmora_assert_no_qt target)
  velmora_reaches_qt(qt ${target})
  if(qt)
    message(FATAL_ERROR "${target} must not link Qt, but reaches ${qt}")
  endif()
endfunction()

# Fails the configure step when a window library (of pictures, formulas, tools
# or help) reaches the application's library: the application links the
# windows, never the other way round. Call it once those folders are added.
function(velmora_assert_windows_below_app)
  velmora_window_libraries(libs)
  foreach(lib ${libs})
    velmora_reaches(app "^velmora_appcore$" ${lib})
    if(app)
      message(FATAL_ERROR "${lib} must not link the application's library ${app}; "
                          "register and open windows through platform/registry.h")
    endif()
  endforeach()
endfunction()

# velmora_window_libraries(<out>): every library defined under the folders of
# windows (pictures, formulas, tools, help), for the programs that open every
# window: the application, the random-input driver, the window-name check.
# Call it once those folders are added.
function(velmora_window_libraries out)
  set(found "")
  foreach(dir pictures formulas tools help)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      _velmora_libraries_below(${PROJECT_SOURCE_DIR}/${dir} libs)
      list(APPEND found ${libs})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_velmora_libraries_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(t ${targets})
    get_target_property(kind ${t} TYPE)
    if(kind MATCHES "^(STATIC|OBJECT|SHARED)_LIBRARY$")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    _velmora_libraries_below(${child} sub)
    list(APPEND found ${sub})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
