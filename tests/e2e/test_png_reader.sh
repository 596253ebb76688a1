#!/usr/bin/env bash
# The PNG reader that the other scripts judge the screenshots with: every filter type decodes,
# and a cut file is refused rather than read as whole.
here=$(dirname "$0")
if [ -x /usr/bin/python3 ]; then PYTHON=/usr/bin/python3; else PYTHON=python3; fi
exec "$PYTHON" "$here/png_tool.py" selftest
