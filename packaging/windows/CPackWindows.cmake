# Read by CPack once per generator: the installer and the portable zip share a
# base name, and the installer's ends in "-setup".
if(CPACK_GENERATOR MATCHES "^NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
