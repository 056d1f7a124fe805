# The layers, lowest first: catalogue, estimate (plain C++), controls, window
# (Qt), app. Sources name headers by folder ("estimate/Units.h"), so an include
# path holding the whole source tree would let any layer include any other.
# Instead each layer gets an include root of its own in the build folder that
# holds one entry, a link to its folder under the folder's name; a library
# exposes that root, and what links it sees it too. A layer thus sees its own
# headers and those of the layers it links, and a lower layer including a
# higher one's header fails to compile ("No such file").

# Gives folder's include root: a symbolic link where the host allows one; on a
# Windows host without the right to make one, a directory junction (no right
# needed). Either way an edit to a header is seen at once.
function(rp_include_root folder out_root)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    set(entry ${root}/${folder})
    if(NOT IS_DIRECTORY ${entry})
        # A link left from a source tree that has since moved.
        file(REMOVE ${entry})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${entry} RESULT failed SYMBOLIC)
        if(failed AND CMAKE_HOST_WIN32)
            file(TO_NATIVE_PATH ${entry} native_entry)
            file(TO_NATIVE_PATH ${PROJECT_SOURCE_DIR}/${folder} native_folder)
            execute_process(COMMAND cmd /c mklink /J ${native_entry} ${native_folder}
                            RESULT_VARIABLE failed OUTPUT_QUIET)
        endif()
        if(failed)
            message(FATAL_ERROR "Cannot link ${entry} to ${PROJECT_SOURCE_DIR}/${folder}: ${failed}")
        endif()
    endif()
    set(${out_root} ${root} PARENT_SCOPE)
endfunction()

# Makes target the library of the layer in folder: it and what links it include
# that layer's headers as "folder/X.h". A plain C++ layer (no QT) gets no moc
# or uic run.
function(rp_layer target folder)
    cmake_parse_arguments(ARG "QT" "" "" ${ARGN})
    rp_include_root(${folder} root)
    target_include_directories(${target} PUBLIC ${root})
    if(NOT ARG_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    endif()
endfunction()

# The proof that the layers hold: for each pair, a source in the lower layer
# that includes a header of the other layer, compiled (syntax only) with the
# include path the lower layer's library gives what links it. The target
# rp_layers_<lower>_<other> links that library only to carry its include path;
# the test of the same name runs the compiler on the source: when other is
# above lower it must fail for want of the header; when lower links other it
# must compile, which shows the check itself works. The header is the first
# one found in the folder, so renamed files need no change here.
function(rp_layer_check lower_target lower_folder other_folder)
    cmake_parse_arguments(ARG "ALLOWED" "" "" ${ARGN})
    file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/${other_folder}/*.h)
    list(SORT headers)
    list(GET headers 0 header)
    set(name rp_layers_${lower_folder}_${other_folder})
    set(source ${PROJECT_BINARY_DIR}/layer-checks/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${lower_target})
    # The whole include path of what links the library, its own links' included.
    set(includes $<TARGET_PROPERTY:${name},INTERFACE_INCLUDE_DIRECTORIES>)
    set(defines $<TARGET_PROPERTY:${name},INTERFACE_COMPILE_DEFINITIONS>)
    add_test(NAME ${name}
             COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
                     "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
                     "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>"
                     ${source}
             COMMAND_EXPAND_LISTS)
    set_tests_properties(${name} PROPERTIES LABELS layers)
    if(NOT ARG_ALLOWED)
        # gcc: "estimate/X.h: No such file or directory"; clang: "'estimate/X.h' file not found".
        string(REPLACE "." "\\." header_pattern ${header})
        set_tests_properties(${name} PROPERTIES
            PASS_REGULAR_EXPRESSION "${header_pattern}'?(: No such file| file not found)")
    endif()
endfunction()

# Every pair worth checking: each layer against the ones above it, and one
# allowed pair each for the plain C++ and the Qt layers.
function(rp_layer_checks)
    rp_layer_check(rp_catalogue catalogue estimate)
    rp_layer_check(rp_estimate estimate catalogue ALLOWED)
    if(TARGET rp_window)
        rp_layer_check(rp_catalogue catalogue window)
        rp_layer_check(rp_estimate estimate controls)
        rp_layer_check(rp_estimate estimate window)
        rp_layer_check(rp_controls controls catalogue)
        rp_layer_check(rp_controls controls estimate)
        rp_layer_check(rp_controls controls window)
        rp_layer_check(rp_window window controls ALLOWED)
    endif()
endfunction()
