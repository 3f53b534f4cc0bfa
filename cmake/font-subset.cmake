# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
# Writes OUTPUT, the font FONT cut down to what the windows can show: every character of their
# captions and messages and what a user may sensibly type into a box. That is Basic Latin,
# Latin-1, Greek, the general punctuation (the dashes and "…" among it) and the minus sign of
# the messages, with the replacement character. Its names, hinting, kerning and layout
# features stay as they were, so that what it draws is drawn as before to the pixel; a
# character outside it shows as the font's own box, as one outside the whole font did.
# The Windows program carries such a subset of DejaVu Sans.
# Usage: cmake -DFONT=font.ttf -DOUTPUT=subset.ttf -P cmake/font-subset.cmake
find_program(PYFTSUBSET pyftsubset REQUIRED)
execute_process(
    COMMAND ${PYFTSUBSET} ${FONT} --output-file=${OUTPUT}
        --unicodes=U+0020-007E,U+00A0-00FF,U+0370-03FF,U+2000-206F,U+2212,U+FFFD
        --layout-features=* --name-IDs=* --name-languages=* --name-legacy --notdef-outline
        --legacy-kern
    COMMAND_ERROR_IS_FATAL ANY)
