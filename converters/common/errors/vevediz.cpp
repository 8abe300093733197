/*
 * Maps the stored code to a string literal, so what() allocates nothing and its pointer outlives
 * the exception.
 */
#include "converters/common/errors/vevediz.h"

const char* VevedIz::what() const noexcept {
    // The code is a plain integer, so values outside the enumeration, such as 0 or 6, reach the
    // default.
    switch (code) {
        case kSourceMissing:
            return "Fichero de origen no existe";
        case kDestinationUnwritable:
            return "No es posible abrir el fichero de salida";
        case kSourceEmpty:
            return "Fichero de origen esta vacio";
        case kSourceUnreadable:
            return "Fichero de origen no es un fichero de texto, o esta corrupto";
        case kCancelled:
            return "Conversion cancelada. Corrige los errores antes de intentarlo de nuevo";
        default:
            return "Error inesperado";
    }
}
