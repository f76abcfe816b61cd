# Writes the moment of this build, to the second, beside the program. Run by
# the build on every build, so the stamp changes without recompiling or
# relinking anything.
string(TIMESTAMP now "%Y-%m-%d %H:%M:%S")
file(WRITE "${OUT}" "${now}\n")
