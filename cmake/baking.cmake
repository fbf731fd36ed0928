set(BAKE_CACHE ${CMAKE_BINARY_DIR}/bake-cache CACHE PATH "Rasterised drawings; checkouts may share one")
set(MODULES ${CMAKE_BINARY_DIR}/modules)
set(BAKED ${CMAKE_BINARY_DIR}/baked)
file(MAKE_DIRECTORY ${MODULES} ${BAKED})
# A baker uses every core by itself; a second one fills the gaps.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS baking=2)

# Bakes the scores and recipes in assets/`folder`/sounds, and lists the results in `out`.
function(bake_sounds out folder)
    set(baker ${PROJECT_SOURCE_DIR}/tools/bake/bake-sound)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${folder}/sounds/*)
    file(MAKE_DIRECTORY ${BAKED}/${folder})
    set(sounds)
    foreach(source ${sources})
        cmake_path(GET source STEM name)
        set(sound ${BAKED}/${folder}/${name}.ogg)
        add_custom_command(OUTPUT ${sound} COMMAND ${baker} ${source} ${sound} DEPENDS ${baker} ${source}
                           COMMENT "Baking the sound ${folder}/${name}")
        list(APPEND sounds ${sound})
    endforeach()
    set(${out} ${sounds} PARENT_SCOPE)
endfunction()

# Makes the target `name`-pack: modules/`name`.pack, from the catalogue and assets/`folder`.
#   INPUTS   further files for the baker
#   PHOTO    a scene, and the PNG to save it as
function(bake_pack name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "INPUTS;PHOTO")
    file(GLOB catalogue CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/catalogue/*.svg)
    file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${folder}/*.svg)
    bake_sounds(sounds ${folder})
    set(inputs ${arg_INPUTS} ${catalogue} ${drawings} ${sounds})
    list(JOIN arg_PHOTO "=" photo)
    list(POP_FRONT arg_PHOTO)
    add_custom_command(OUTPUT ${MODULES}/${name}.pack ${arg_PHOTO}
                       COMMAND bake ${MODULES}/${name}.pack ${BAKE_CACHE} ${inputs} ${photo}
                       DEPENDS bake ${inputs} JOB_POOL baking COMMENT "Baking ${name}")
    add_custom_target(${name}-pack ALL DEPENDS ${MODULES}/${name}.pack)
    add_dependencies(game ${name}-pack)
endfunction()
