#!/usr/bin/python3
"""Reference for the settings file's Windows-1250 decoding (tests/files/settings/settings_text_test.cpp).

Prints the UTF-8 bytes of the bytes 0x80..0xFF read as Windows-1250 by Python's own codec, one
C++ string literal per 16 bytes; the five bytes the code page leaves undefined become U+FFFD, as
the program decodes them.
"""

decoded = "".join(bytes([b]).decode("cp1250", errors="replace") for b in range(0x80, 0x100))
chars = list(decoded)
for row in range(0, 128, 16):
    piece = "".join(chars[row:row + 16]).encode("utf-8")
    print('    "' + "".join("\\x%02X" % b for b in piece) + '"')
