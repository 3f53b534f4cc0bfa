# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
# The page of a program for the web: its own page, and the manifest and service worker that
# make it an app that works offline.

# Writes the page of a program for the web, TARGET, with the program itself, into the folder
# SITE: the benchmarks give the bare window a page of its own in the same way.
function(vfe_add_web_site target site)
    set(VFE_DESCRIPTION "${PROJECT_DESCRIPTION}")
    set(VFE_PROGRAM ${target})
    # The function that the program's .js defines, which Qt's loader calls.
    string(MAKE_C_IDENTIFIER "create_${target}" VFE_WASM_EXPORT_NAME)
    # ENV, where the page gives Qt its scale factor on a touch screen.
    set_target_properties(${target} PROPERTIES QT_WASM_EXPORT_NAME ${VFE_WASM_EXPORT_NAME}
        QT_WASM_EXTRA_EXPORTED_METHODS ENV)
    set(source ${PROJECT_SOURCE_DIR}/app/web)
    configure_file(${source}/page.js.in ${site}/page.js @ONLY)
    configure_file(${source}/manifest.webmanifest.in ${site}/manifest.webmanifest @ONLY)
    configure_file(${source}/page.css ${site}/page.css COPYONLY)
    foreach(size 48 192 512)
        configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/app-${size}.png
            ${site}/icon-${size}.png COPYONLY)
    endforeach()

    # The program's .js and .wasm and Qt's loader come with the link of the target; the page's
    # progress bar needs the size of the .wasm, and the service worker's cache is named after
    # what every file holds: they are all put in place once the program is linked.
    set(program_dir $<TARGET_FILE_DIR:${target}>)
    set(page ${site}/page.js ${site}/page.css ${site}/manifest.webmanifest
        ${site}/icon-48.png ${site}/icon-192.png ${site}/icon-512.png)
    set(program ${program_dir}/${target}.js ${program_dir}/${target}.wasm
        ${program_dir}/qtloader.js)
    add_custom_command(OUTPUT ${site}/index.html ${site}/sw.js
        COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DSOURCE=${source}
            -DWASM=${program_dir}/${target}.wasm "-DFILES=${page}" "-DPROGRAM=${program}"
            "-DVFE_APPLICATION_TITLE=${VFE_APPLICATION_TITLE}" -DVFE_PROGRAM=${target}
            "-DVFE_DESCRIPTION=${VFE_DESCRIPTION}" -P ${source}/make_site.cmake
        DEPENDS ${target} ${source}/index.html.in ${source}/sw.js.in ${source}/make_site.cmake
            ${page}
        VERBATIM)
    add_custom_target(${target}_site ALL DEPENDS ${site}/index.html ${site}/sw.js)
endfunction()
