# What the windows64 lane builds: the host-free code the AviUtl2 plug-ins
# share with the 1.x ones (the Trim list and its text, the clipboard writer,
# file identity, the path pieces, the template expansion and the texts),
# the AviUtl2 glue and the two .aux2 plug-ins (each folder's aviutl2/),
# hostsim2 with the parts of hostsim it shares, and their tests.
add_subdirectory(common)
add_subdirectory(varsk)
add_subdirectory(tindrel)
add_subdirectory(desktop_watch)
add_subdirectory(hostsim)
add_subdirectory(hostsim2)

enable_testing()
add_subdirectory(tests/windows64)
