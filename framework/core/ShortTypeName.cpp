/*
 * Strips the outermost qualification from a type name in one left-to-right pass that tracks
 * template bracket depth.
 */
#include "framework/core/ShortTypeName.h"

namespace Morv {

std::string shortTypeName(std::string_view qualifiedName) {
    // The last "::" outside template brackets ends the qualification.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') {
            // Later separators overwrite earlier ones: for A::B::C<D::E> start goes from 3 to 6,
            // giving C<D::E>. A name without a separator comes back whole.
            start = i + 2;
            ++i;
        }
    }
    return std::string(qualifiedName.substr(start));
}

}  // namespace Morv
