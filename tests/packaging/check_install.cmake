cmake_minimum_required(VERSION 3.25)
# Installs the built tree into a scratch prefix and checks that everything a
# desktop install needs is where the menu, the icon theme and the game look.

file(REMOVE_RECURSE ${PREFIX})
# Every install rewrites the build's manifest; the player's own install may
# need it to uninstall, so it is put back as it was.
set(manifest ${BUILD_DIR}/install_manifest.txt)
if(EXISTS ${manifest})
  file(READ ${manifest} saved_manifest)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED saved_manifest)
  file(WRITE ${manifest} "${saved_manifest}")
else()
  file(REMOVE ${manifest})
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (is the whole tree built?):\n${out}${err}")
endif()

set(failures)
macro(fail text)
  list(APPEND failures "${text}")
endmacro()

set(program ${PREFIX}/${PROGRAM_DIR})
set(launcher ${PREFIX}/${BIN_DIR}/quintalor)
foreach(path
    ${program}/quintalor
    ${program}/quintalor-sound.so
    ${program}/quintalor-charts.so
    ${program}/LANGUAGE/STRINGS/ENGLISH.LNG
    ${program}/SOUND/BET/00.WAV
    ${launcher}
    ${PREFIX}/${BIN_DIR}/quintalor-strategy
    ${PREFIX}/${DATA_DIR}/man/man6/quintalor-strategy.6.gz
    ${PREFIX}/${DATA_DIR}/applications/${APP_ID}.desktop
    ${PREFIX}/${DATA_DIR}/metainfo/${APP_ID}.metainfo.xml)
  if(NOT EXISTS ${path})
    fail("missing ${path}")
  endif()
endforeach()
foreach(path ${program}/quintalor ${launcher} ${PREFIX}/${BIN_DIR}/quintalor-strategy)
  execute_process(COMMAND test -x ${path} RESULT_VARIABLE not_executable)
  if(NOT not_executable EQUAL 0)
    fail("not executable: ${path}")
  endif()
endforeach()

# Each hicolor size holds a PNG of that size; the width and height are the
# two big-endian words after the IHDR tag.
string(REPLACE "," ";" sizes "${ICON_SIZES}")
foreach(size ${sizes})
  set(png ${PREFIX}/${DATA_DIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${png})
    fail("missing ${png}")
    continue()
  endif()
  file(READ ${png} header LIMIT 24 HEX)
  string(LENGTH "${header}" digits)
  if(digits LESS 48)
    fail("not a PNG: ${png}")
    continue()
  endif()
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 24 8 chunk)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x0${width_hex}")
  math(EXPR height "0x0${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    fail("not a PNG: ${png}")
  elseif(NOT width EQUAL size OR NOT height EQUAL size)
    fail("${png} is ${width}x${height}")
  endif()
endforeach()

# The menu entry must start the installed launcher and name the installed icon.
set(entry)
if(EXISTS ${PREFIX}/${DATA_DIR}/applications/${APP_ID}.desktop)
  file(STRINGS ${PREFIX}/${DATA_DIR}/applications/${APP_ID}.desktop entry)
endif()
if(NOT "Exec=quintalor" IN_LIST entry)
  fail("the menu entry does not run quintalor")
endif()
if(NOT "Icon=${APP_ID}" IN_LIST entry)
  fail("the menu entry does not name icon ${APP_ID}")
endif()

# A binary still pointing into the build tree would load stale libraries.
if(READELF AND EXISTS ${program}/quintalor)
  execute_process(COMMAND ${READELF} -d ${program}/quintalor OUTPUT_VARIABLE dynamic)
  if(dynamic MATCHES "R(UN)?PATH")
    fail("the installed binary keeps an RPATH")
  endif()
  # The sounds and the charts come with their plugins, not with the start.
  if(dynamic MATCHES "libQt6(Multimedia|Charts|OpenGL)")
    fail("the installed binary links a library its plugins are there for")
  endif()
endif()

# The launcher must start the binary of the program folder with the player's
# arguments intact, also when called through a symlink from another folder.
# A stand-in that reports what it got takes the game's place.
file(WRITE ${program}/quintalor "#!/bin/sh\nprintf '%s|' \"$@\"\n")
file(CHMOD ${program}/quintalor PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
file(CREATE_LINK ${launcher} ${PREFIX}/elsewhere/q SYMBOLIC)
execute_process(COMMAND ${PREFIX}/elsewhere/q "two words" "" "$HOME"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "two words||$HOME|")
  fail("the launcher passed [${out}] (exit ${rc}) ${err}")
endif()

if(failures)
  string(REPLACE ";" "\n  " failures "${failures}")
  message(FATAL_ERROR "install layout:\n  ${failures}")
endif()
