# Lets those who link `target` include this folder's headers as "folder/name.h", and nobody else: the
# repository's root is on no include path, so an include against the dependencies does not build.
function(offer_headers target)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Makes a library of this folder's sources. `kind` is SHARED or STATIC; the rest is what it builds on.
function(folder_library target kind)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${target} ${kind} ${sources})
    offer_headers(${target})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# Makes a program of this folder's sources, at the top of the build folder, beside modules/.
function(folder_program target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
