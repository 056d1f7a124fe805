# Runs lupdate over the sources into a scratch .ts file and fails when one of
# the given English texts is not in it: a text shown without tr() or
# RP_TRANSLATE_NOOP would never reach a translator.
# cmake -DLUPDATE=... -DSOURCE_DIR=... -DSCRATCH=... -DTEXTS=a;b;c -P translatable_texts.cmake
file(REMOVE ${SCRATCH})
execute_process(
    COMMAND ${LUPDATE} -silent -no-obsolete -I ${SOURCE_DIR}
            -tr-function-alias QT_TRANSLATE_NOOP+=RP_TRANSLATE_NOOP
            ${SOURCE_DIR}/catalogue ${SOURCE_DIR}/estimate ${SOURCE_DIR}/controls
            ${SOURCE_DIR}/window ${SOURCE_DIR}/app
            -ts ${SCRATCH}
    RESULT_VARIABLE failed)
if(failed OR NOT EXISTS ${SCRATCH})
    message(FATAL_ERROR "lupdate wrote no ${SCRATCH}: ${failed}")
endif()
file(READ ${SCRATCH} catalogue)
set(missing)
foreach(text IN LISTS TEXTS)
    # The .ts file escapes what XML must.
    string(REPLACE "&" "&amp;" escaped "${text}")
    string(REPLACE "<" "&lt;" escaped "${escaped}")
    string(REPLACE "\"" "&quot;" escaped "${escaped}")
    string(FIND "${catalogue}" "<source>${escaped}</source>" at)
    if(at EQUAL -1)
        list(APPEND missing "${text}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " shown)
    message(FATAL_ERROR "Not found by lupdate:\n  ${shown}")
endif()
