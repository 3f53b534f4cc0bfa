# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
# What Qt for Windows and the portable Linux program leave out, as an initial cache for Qt's own
# configure (scripts/build-qt passes it with -C): every module and feature that the program
# never uses, so that the libraries are smaller and Qt builds sooner. What only one of them
# leaves out, D-Bus (which Linux's screen readers speak) and FreeType of Qt's own (Linux has
# the system's), scripts/windows and scripts/linux say.
# Kept: the dialog, its button box, the check box, label and push button that QMessageBox needs;
# the menu and tool button of QMenuBar; style sheets (the option buttons' indicators); PNG, for
# the windows' icon; accessibility, for screen readers; OpenGL, regular expressions and FreeType
# (kept as they were when this list also served Qt for WebAssembly, whose platform needs them:
# a Qt without them is a Windows program that has not been tested); drag and drop with the XPM
# reader it depends on.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
# About 32 sources to a file: on two cores Qt for Windows took 20 minutes so, 43 without.
set(QT_UNITY_BUILD ON CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")

# Qt's third-party libraries from its own source, so that only Qt's files ship.
foreach(library zlib pcre2 harfbuzz png jpeg doubleconversion)
    set(FEATURE_system_${library} OFF CACHE BOOL "")
endforeach()

foreach(feature
        # modules
        sql network printsupport concurrent xml
        # Core: compressed resources, MIME types, the calendars beyond the Gregorian,
        # translations; SHA-3 in its compact form, which the GL shader cache hashes with
        zstd mimetype jalalicalendar islamiccivilcalendar hijricalendar translation sha3_fast
        # Gui: rich-text formats, undo, image formats and formats of paint devices
        textodfwriter textmarkdownreader textmarkdownwriter undocommand whatsthis gestures
        imageformatplugin imageformat_bmp imageformat_ppm imageformat_xbm movie pdf
        systemtrayicon sessionmanager
        # Widgets: kinetic scrolling, which is made of gestures
        scroller
        # Widgets: item views and all that needs them, and widgets the windows do not have
        itemviews filesystemmodel standarditemmodel completer combobox fontcombobox filedialog
        datetimeedit calendarwidget dockwidget mdiarea tabwidget tabbar toolbar toolbox splitter
        wizard graphicsview colordialog fontdialog inputdialog progressdialog errormessage
        textedit spinbox keysequenceedit lcdnumber dial splashscreen commandlinkbutton)
    set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()
