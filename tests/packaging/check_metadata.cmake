cmake_minimum_required(VERSION 3.25)
# Validates the menu entry and the AppStream data with the desktop's own
# validators; warnings count as failures, as software centres reject them.

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${DESKTOP_FILE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${DESKTOP_FILE}:\n${out}${err}")
endif()

execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color ${METAINFO_FILE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR "${out}" MATCHES "(^|\n)[EWI]: ")
  message(FATAL_ERROR "appstreamcli validate ${METAINFO_FILE}:\n${out}${err}")
endif()

# The two files must name each other: the metainfo launches the menu entry by
# its file name, and both go by the same id.
get_filename_component(desktop_name ${DESKTOP_FILE} NAME)
string(REGEX REPLACE "\\.desktop$" "" app_id ${desktop_name})
file(READ ${METAINFO_FILE} metainfo)
if(NOT metainfo MATCHES "<id>${app_id}</id>")
  message(FATAL_ERROR "metainfo id is not ${app_id}")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${desktop_name}</launchable>")
  message(FATAL_ERROR "metainfo does not launch ${desktop_name}")
endif()
