"""The command identifiers of resource.h, read from it so they are written once."""
import os
import re

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "resource.h")) as _f:
    for _name, _value in re.findall(r"#define\s+(\w+)\s+(\d+)", _f.read()):
        globals()[_name] = int(_value)
