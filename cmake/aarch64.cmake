# aarch64 Linux, little-endian like the host.
set(arch aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
