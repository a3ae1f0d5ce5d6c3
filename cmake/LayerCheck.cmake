# The layer check: every #include "..." of engine/, game/, app/ and tools/ must name a header of
# the including file's own layer or of a layer below it (the table of game/CMakeLists.txt).
# Run as `cmake -DROOT=<source dir> -P cmake/LayerCheck.cmake`; it prints every wrong include
# as file:line and fails when there is one. The build runs it whenever a source changes.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

# Layers from the bottom up: folder prefixes (the longest prefix wins) and the layers each may
# include besides its own.
set(layers engine zeb voxa torvel voxa_integrations game_services game_scenes program)
set(folders_engine engine/)
set(folders_zeb game/Plugins/ZebSystem/)
set(folders_voxa game/Library/VOXA/)
set(folders_torvel game/Library/Torvel/)
# The headless race rides physical bikes through the bridge, so it stands with it.
set(folders_voxa_integrations game/Library/VOXA/Core/Scripts/Runtime/Integrations/
    game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/)
set(folders_game_services game/Data/ game/Scripts/ game/QuenloSDK/)
set(folders_game_scenes game/Scenes/)
set(folders_program game/Art/ app/ tools/)

set(below_engine)
set(below_zeb engine)
set(below_voxa engine)
set(below_torvel engine voxa)
set(below_voxa_integrations engine voxa torvel)
set(below_game_services engine zeb voxa torvel voxa_integrations)
set(below_game_scenes engine zeb voxa torvel voxa_integrations game_services)
set(below_program engine zeb voxa torvel voxa_integrations game_services game_scenes)

# The vehicle package knows the kit only at the hooks its design names (its vehicle base and bike: the
# entity and its events, the race manager, the respawner, the rider's ragdoll switch) and the kit's
# service interfaces.
set(kit Library/VOXA/Core/Scripts/Runtime)
set(only_torvel_voxa
    game/${kit}/Entity/VOXAEntity.h
    game/${kit}/Events/VOXAEvents.h
    game/${kit}/Race/RaceManager.h
    game/${kit}/Race/Repositioner.h
    game/${kit}/Interfaces/GameServices.h
    game/${kit}/Interfaces/IRiderRagdoll.h)

function(layer_of path out)
  set(best "")
  set(best_length 0)
  foreach(layer ${layers})
    foreach(prefix ${folders_${layer}})
      string(LENGTH "${prefix}" length)
      string(SUBSTRING "${path}" 0 ${length} head)
      if(head STREQUAL prefix AND length GREATER best_length)
        set(best ${layer})
        set(best_length ${length})
      endif()
    endforeach()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp
     ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)

set(problems 0)
foreach(file ${files})
  layer_of("${file}" from)
  if(NOT from)
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    layer_of("${header}" to)
    if(NOT to OR to STREQUAL from)
      continue()
    endif()
    set(wrong "")
    if(NOT to IN_LIST below_${from})
      set(wrong "the ${to} layer is above ${from}")
    elseif(DEFINED only_${from}_${to} AND NOT header IN_LIST only_${from}_${to})
      set(wrong "${from} may include only these headers of ${to}: ${only_${from}_${to}}")
    endif()
    if(wrong)
      message("${file}: includes ${header}: ${wrong}")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "${problems} include(s) point to a higher layer (cmake/LayerCheck.cmake)")
endif()
