#pragma once
// Tagged body lines for the FIN input mapping's branch tests: each record with the markers the driver
// writes in front of it, for an expediente whose records come in the layout's order.

#include <string>

#include "converters/finentrada/mapping/finentrada_mapping_test_support.h"

namespace finentrada::testing {

inline std::u16string Blanks(size_t n) {
    return std::u16string(n, u' ');
}

inline std::u16string Expediente(std::u16string_view tinter, Values values = {}) {
    std::u16string line = u"@41#" + Record(FINENTRADA4::kExpediente, u"41", values);
    line.replace(4 + 22, tinter.size(), tinter);
    return line;
}
inline std::u16string Finca(Values values = {}) {
    return u"@11#" + Record(FINENTRADA4::kFinca, u"11", values);
}
// A SUELO right after its FINCA carries no marker; one after an expediente the inserted FINCA line.
inline std::u16string Suelo(Values values = {}) {
    return Record(FINENTRADA4::kSuelo, u"12", values);
}
inline std::u16string Unidad(std::u16string_view marks, Values values = {}) {
    return std::u16string(marks) + Record(FINENTRADA4::kUnidadConstructiva, u"13", values);
}
inline std::u16string Construccion(std::u16string_view marks, Values values = {}) {
    return std::u16string(marks) + Record(FINENTRADA4::kConstruccion, u"14", values);
}
inline std::u16string BienInmueble(std::u16string_view marks, Values values = {}) {
    return std::u16string(marks) + Record(FINENTRADA4::kBienInmueble, u"15", values);
}
inline std::u16string SituacionFinal(Values values = {}) {
    return Record(FINENTRADA4::kSituacionFinal, u"46", values);
}
inline std::u16string Comunidad(std::u16string_view marks, Values values = {}) {
    return std::u16string(marks) + Record(FINENTRADA4::kComunidadesDeBienes, u"47", values);
}
inline std::u16string Representante(std::u16string_view marks, Values values = {}) {
    return std::u16string(marks) + Record(FINENTRADA4::kRepresentante, u"48", values);
}
inline std::u16string SituacionInicial(std::u16string_view marks, Values values = {}) {
    return std::u16string(marks) + Record(FINENTRADA4::kSituacionInicial, u"49", values);
}
// A REPARTO head line as the driver cuts it (columns 1-54), followed by its pieces.
inline std::u16string Reparto(std::u16string_view marks, Values values = {}) {
    return std::u16string(marks) + Record(FINENTRADA4::kReparto, u"16", values, 54);
}
inline std::u16string Cultivo(std::u16string_view marks, Values values = {}) {
    return std::u16string(marks) + Record(FINENTRADA4::kCultivo, u"17", values);
}

}  // namespace finentrada::testing
