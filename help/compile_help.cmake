# Compiles the help sources into one help file:
#   cmake -DCHMCMD=... -DSOURCES=<folder> -DPICTURES=<file;file;...> -DSTAGE=<folder>
#         -DOUTPUT=<file> -P compile_help.cmake
# The compiler wants every page in one folder, so the sources and the pictures are gathered into
# STAGE first. It ends with status 0 even when it reports errors, so its output is read: any
# "Error:" line fails the build.
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
file(GLOB sources "${SOURCES}/*")
file(COPY ${sources} ${PICTURES} DESTINATION "${STAGE}")

execute_process(
  COMMAND "${CHMCMD}" kromvi.hhp
  WORKING_DIRECTORY "${STAGE}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "chmcmd ended with status ${status}")
endif()
if(output MATCHES "(^|\n)[ \t]*Error:")
  message(FATAL_ERROR "chmcmd reported errors; the help file was not made")
endif()
if(NOT EXISTS "${STAGE}/kromvi.chm")
  message(FATAL_ERROR "chmcmd made no kromvi.chm")
endif()
file(COPY_FILE "${STAGE}/kromvi.chm" "${OUTPUT}")
