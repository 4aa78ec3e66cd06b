# s390x Linux: big-endian, so a byte order slip shows.
set(arch s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
