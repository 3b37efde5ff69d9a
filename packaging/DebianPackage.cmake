# The Debian package: `cpack` in the build folder makes
# quintalor_<version>_<arch>.deb from the install rules, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintalor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quintalor team")
set(CPACK_PACKAGE_CONTACT "The Quintalor team <team@quintalor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video poker game for the desktop")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quintalor is a single-player video poker game. Place a bet, deal five\n\
cards, hold the ones you want and draw the rest; take a win into the\n\
credit or risk it on a double-up gamble. It keeps a top-ten table of the\n\
best scores, saves and opens games, offers four table themes and speaks\n\
English, French, German and Italian. All money in it is play money.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)

# dpkg-shlibdeps finds the libraries the binary links (Qt, libsodium). What
# Qt loads at run time it cannot see; on Debian 12 that is:
# - the X11 platform plugin, which is part of libqt6gui6, found through the
#   link; the Wayland one is a package of its own, only recommended, as Qt
#   falls back to X11 through XWayland without it;
# - the sound output, the PulseAudio client library, found through the link
#   of the game's own sound plugin; sound needs a PulseAudio server, which
#   PipeWire also provides;
# - the chart library of the Advisor, found through the link of the game's
#   chart plugin (libqt6charts6 and the OpenGL libraries under it);
# - the faces the artwork draws its texts in, DejaVu Sans and Serif, and the
#   face of the windows, Liberation Sans (the windows also fit DejaVu alone);
# - Qt's own translations, for the buttons of its boxes and file dialogs;
# - xdg-open, which hands the help pages and the licence to the desktop's
#   browser and text viewer: recommended, as the game runs without it and
#   then names the file to open by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, pulseaudio | pipewire-pulse, xdg-utils")

include(CPack)
