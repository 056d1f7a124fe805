# The resources a Windows executable of this project carries: the version
# block, the application icon and the manifest.
enable_language(RC)

set(RP_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)
set(RP_WINDOWS_MANIFEST ${PROJECT_BINARY_DIR}/recording-planner.manifest)
configure_file(${RP_WINDOWS_DIR}/recording-planner.manifest.in ${RP_WINDOWS_MANIFEST} @ONLY)

# Gives target a version block for version ("major.minor.release.build"). The
# program takes the project's version; a test may give its own.
function(rp_windows_resources target version)
    string(REPLACE "." "," RP_RC_VERSION_COMMAS "${version}")
    set(RP_RC_VERSION "${version}")
    set(RP_RC_FILENAME "${target}.exe")
    set(RP_RC_ICON "${RP_WINDOWS_DIR}/recording-planner.ico")
    set(RP_RC_MANIFEST "${RP_WINDOWS_MANIFEST}")
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${RP_WINDOWS_DIR}/recording-planner.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS
                 ${RP_RC_ICON} ${RP_WINDOWS_MANIFEST})
endfunction()

# Folders of the DLLs the programs load: Qt's, and the compiler's runtime
# (the C++ library, libgcc and winpthreads). The packages gather from them and
# the tests run with them.
set(RP_WINDOWS_DLL_DIRS "")
if(QT6_INSTALL_PREFIX)
    list(APPEND RP_WINDOWS_DLL_DIRS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
endif()
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(dir "${path}" DIRECTORY)
    get_filename_component(dir "${dir}" REALPATH)
    list(APPEND RP_WINDOWS_DLL_DIRS "${dir}")
endforeach()
list(REMOVE_DUPLICATES RP_WINDOWS_DLL_DIRS)

# Built on Linux, the Windows programs run under Wine: CTest and GoogleTest's
# discovery start them through wine-run.sh, which finds those DLLs.
if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
    find_program(RP_WINE wine REQUIRED)
    set(RP_WINEPATH "")
    foreach(dir IN LISTS RP_WINDOWS_DLL_DIRS)
        string(REPLACE "/" "\\" dir "Z:${dir}")
        string(APPEND RP_WINEPATH "${dir};")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/tests/windows/wine-run.sh.in
                   ${PROJECT_BINARY_DIR}/wine-run.sh @ONLY)
    set(CMAKE_CROSSCOMPILING_EMULATOR /bin/bash ${PROJECT_BINARY_DIR}/wine-run.sh)
endif()
