# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
# Writes the page's folder once the module is linked: the page with its style, its script and
# the module inside it, each a request fewer on a slow network, and a Content-Security-Policy
# that allows the style and the script by their hashes; the icons, the manifest, and the service
# worker with the list of files to keep offline and a cache name that changes whenever one of
# them does.

# The base64 of the SHA-256 of TEXT, as a Content-Security-Policy names an inline element.
function(csp_hash text out)
    string(SHA256 digest "${text}")
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    set(hash "sha256-")
    # Three bytes, six hex digits, at a time make four characters; the last two bytes make
    # three, and the padding.
    foreach(at RANGE 0 59 6)
        string(SUBSTRING ${digest} ${at} 6 bytes)
        math(EXPR bits "0x${bytes}")
        foreach(shift 18 12 6 0)
            math(EXPR index "(${bits} >> ${shift}) & 63")
            string(SUBSTRING ${alphabet} ${index} 1 character)
            string(APPEND hash ${character})
        endforeach()
    endforeach()
    string(SUBSTRING ${digest} 60 4 bytes)
    math(EXPR bits "0x${bytes} << 2")
    foreach(shift 12 6 0)
        math(EXPR index "(${bits} >> ${shift}) & 63")
        string(SUBSTRING ${alphabet} ${index} 1 character)
        string(APPEND hash ${character})
    endforeach()
    set(${out} "'${hash}='" PARENT_SCOPE)
endfunction()

# Made anew each time, so that no file of an earlier build stays.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY_FILE ${ICONS}/app.svg ${SITE}/icon.svg ONLY_IF_DIFFERENT)
file(COPY_FILE ${ICONS}/web-192.png ${SITE}/icon-192.png ONLY_IF_DIFFERENT)
configure_file(${SOURCE}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

file(READ ${SOURCE}/page.css PAGE_STYLE)
file(READ ${SOURCE}/page.js PAGE_SCRIPT)
csp_hash("${PAGE_STYLE}" STYLE_HASH)
csp_hash("${PAGE_SCRIPT}" SCRIPT_HASH)
execute_process(COMMAND base64 -w 0 ${MODULE} OUTPUT_VARIABLE MODULE_BASE64 COMMAND_ERROR_IS_FATAL ANY)
configure_file(${SOURCE}/index.html.in ${SITE}/index.html @ONLY)

set(CACHE_FILES "'./', 'index.html'")
set(digests "")
foreach(name index.html icon.svg icon-192.png manifest.webmanifest)
    file(SHA256 ${SITE}/${name} digest)
    string(APPEND digests "${digest} ${name}\n")
    if(NOT name STREQUAL "index.html")
        string(APPEND CACHE_FILES ", '${name}'")
    endif()
endforeach()
string(SHA256 CACHE_VERSION "${digests}")
string(SUBSTRING ${CACHE_VERSION} 0 16 CACHE_VERSION)
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
