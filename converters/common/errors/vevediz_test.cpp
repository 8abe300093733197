/*
 * Checks the text of each code, of values just outside the range, and of a copied exception.
 */
#include "converters/common/errors/vevediz.h"

#include <gtest/gtest.h>

#include <string>

TEST(VevedIzTest, EachCodeHasItsTextAndArrivesAsStandardException) {
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {
        {1, "Fichero de origen no existe"},
        {2, "No es posible abrir el fichero de salida"},
        {3, "Fichero de origen esta vacio"},
        {4, "Fichero de origen no es un fichero de texto, o esta corrupto"},
        {5, "Conversion cancelada. Corrige los errores antes de intentarlo de nuevo"},
        {0, "Error inesperado"},
        {6, "Error inesperado"},
        {-1, "Error inesperado"},
    };
    for (const auto& c : cases) {
        try {
            // Caught by reference to the base class, so the text comes through the virtual what(),
            // as it does for a handler that knows only std::exception.
            throw VevedIz(c.code);
        } catch (const std::exception& e) {
            // Compared as a string, by content and not by pointer.
            EXPECT_EQ(std::string(e.what()), c.text) << c.code;
        }
    }
}

TEST(VevedIzTest, CopyKeepsTheCode) {
    VevedIz original(3);
    VevedIz copy(original);
    EXPECT_EQ(copy.code, 3);
    EXPECT_STREQ(copy.what(), "Fichero de origen esta vacio");
}
