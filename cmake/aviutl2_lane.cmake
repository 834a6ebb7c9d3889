# What the windows64 lane builds: the 1.x code the AviUtl2 plug-ins share
# (the Trim list writer, the clipboard writer, the path pieces and the
# template expansion), the AviUtl2 glue and the two .aux2 plug-ins,
# hostsim2 with the parts of hostsim it shares, and their tests.
add_subdirectory(common)
add_subdirectory(varsk)
add_subdirectory(tindrel)
add_subdirectory(desktop_watch)
add_subdirectory(hostsim)
add_subdirectory(hostsim2)

enable_testing()
add_subdirectory(tests/windows64)
