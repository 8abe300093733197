/*
 * Maps a failure code to its fixed text: the texts are string literals, so the returned pointer
 * outlives the exception, and `default` also covers zero and negative codes.
 */
#include "converters/common/vevediz.h"

const char* VevedIz::what() const noexcept {
    switch (code) {
        case 1:
            return "Fichero de origen no existe";
        case 2:
            return "No es posible abrir el fichero de salida";
        case 3:
            return "Fichero de origen esta vacio";
        case 4:
            return "Fichero de origen no es un fichero de texto, o esta corrupto";
        case 5:
            return "Conversion cancelada. Corrige los errores antes de intentarlo de nuevo";
        default:
            return "Error inesperado";
    }
}
