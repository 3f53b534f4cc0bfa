# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
# Completes the page's folder once the program is linked: the program's .js and .wasm and Qt's
# loader beside the page, the page with the size of the .wasm, and the service worker with the
# list of files to keep offline and a cache name that changes whenever one of them does.
foreach(path ${PROGRAM})
    get_filename_component(name ${path} NAME)
    file(COPY_FILE ${path} ${SITE}/${name} ONLY_IF_DIFFERENT)
endforeach()
file(SIZE ${WASM} WASM_SIZE)

# The page's one script of its own in the page: it asks for the program's code as the page is
# read, sooner than any script file could (a <link rel="preload"> would do in Chromium and
# Firefox, but WebKit downloads the code a second time for page.js's fetch). The
# Content-Security-Policy allows it by the base64 of its SHA-256.
set(PROGRAM_FETCH "self.programCode = fetch(document.currentScript.dataset.code);")
string(SHA256 digest "${PROGRAM_FETCH}")
set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
set(PROGRAM_FETCH_HASH "sha256-")
# Three bytes, six hex digits, at a time make four characters; the last two bytes make three.
foreach(at RANGE 0 59 6)
    string(SUBSTRING ${digest} ${at} 6 bytes)
    math(EXPR bits "0x${bytes}")
    foreach(shift 18 12 6 0)
        math(EXPR index "(${bits} >> ${shift}) & 63")
        string(SUBSTRING ${alphabet} ${index} 1 character)
        string(APPEND PROGRAM_FETCH_HASH ${character})
    endforeach()
endforeach()
string(SUBSTRING ${digest} 60 4 bytes)
math(EXPR bits "0x${bytes} << 2")
foreach(shift 12 6 0)
    math(EXPR index "(${bits} >> ${shift}) & 63")
    string(SUBSTRING ${alphabet} ${index} 1 character)
    string(APPEND PROGRAM_FETCH_HASH ${character})
endforeach()
string(APPEND PROGRAM_FETCH_HASH "=")
set(CACHE_FILES "'./', 'index.html', 'sw.js'")
set(digests "")
configure_file(${SOURCE}/index.html.in ${SITE}/index.html @ONLY)
foreach(path ${SITE}/index.html ${FILES} ${PROGRAM})
    get_filename_component(name ${path} NAME)
    file(SHA256 ${path} digest)
    string(APPEND digests "${digest} ${name}\n")
    if(NOT name STREQUAL "index.html")
        string(APPEND CACHE_FILES ", '${name}'")
    endif()
endforeach()
string(SHA256 CACHE_VERSION "${digests}")
string(SUBSTRING ${CACHE_VERSION} 0 16 CACHE_VERSION)
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
