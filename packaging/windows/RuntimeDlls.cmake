# Run at install time: copies into the install folder every DLL that the
# binaries (RP_BINARIES) and plugins (RP_MODULES) import, and the DLLs those
# import in turn, when it lies in one of RP_WINDOWS_DLL_DIRS; the rest (the
# system's own DLLs) are left to Windows and listed. PE imports are read with
# RP_OBJDUMP, which works from any host. RP_LINKS_DIR is a scratch folder.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${RP_OBJDUMP}")

# The lookup lowercases each imported name (Windows' names ignore case), so on
# a host whose file names keep case "Qt6Core.dll" would not be found. Each DLL
# folder is searched through a folder of lowercase links to its DLLs, and a
# found link is followed back to the file with its own name.
file(REMOVE_RECURSE "${RP_LINKS_DIR}")
set(search "")
set(index 0)
foreach(dir IN LISTS RP_WINDOWS_DLL_DIRS)
    file(GLOB dlls LIST_DIRECTORIES false "${dir}/*")
    list(FILTER dlls INCLUDE REGEX "\\.[dD][lL][lL]$")
    file(MAKE_DIRECTORY "${RP_LINKS_DIR}/${index}")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        if(NOT EXISTS "${RP_LINKS_DIR}/${index}/${name}")
            file(CREATE_LINK "${dll}" "${RP_LINKS_DIR}/${index}/${name}" SYMBOLIC)
        endif()
    endforeach()
    list(APPEND search "${RP_LINKS_DIR}/${index}")
    math(EXPR index "${index} + 1")
endforeach()

file(GET_RUNTIME_DEPENDENCIES
    RESOLVED_DEPENDENCIES_VAR found
    UNRESOLVED_DEPENDENCIES_VAR left
    CONFLICTING_DEPENDENCIES_PREFIX conflict
    EXECUTABLES ${RP_BINARIES}
    MODULES ${RP_MODULES}
    DIRECTORIES ${search})
if(conflict_FILENAMES)
    message(FATAL_ERROR "DLLs found in more than one place: ${conflict_FILENAMES}")
endif()
set(dlls "")
foreach(link IN LISTS found)
    file(READ_SYMLINK "${link}" dll)
    list(APPEND dlls "${dll}")
endforeach()
file(REMOVE_RECURSE "${RP_LINKS_DIR}")
list(SORT dlls)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY FILES ${dlls})
list(TRANSFORM dlls REPLACE "^.*/" "")
string(REPLACE ";" " " dlls "${dlls}")
string(REPLACE ";" " " left "${left}")
message(NOTICE "Gathered: ${dlls}")
message(NOTICE "Left to Windows: ${left}")
