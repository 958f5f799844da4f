# Writes the definition of toolkit::resource(), with the contents of some files compiled in.
#
#   cmake -DNAMES=<list> -DFILES=<list> -DOUTPUT=<source file> -P embed.cmake

set(index 0)
foreach(name file IN ZIP_LISTS NAMES FILES)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
    string(APPEND arrays "const unsigned char file${index}[] = {${bytes}};\n")
    string(APPEND look_up "    if (name == \"${name}\") return file${index};\n")
    math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}" "// Written by cmake/embed.cmake.
#include <stdexcept>
#include <string>

#include \"toolkit/resource.hpp\"

namespace {
${arrays}}

toolkit::Resource toolkit::resource(std::string_view name) {
${look_up}    throw std::out_of_range(std::string(name).append(\" is not compiled in\"));
}
")
