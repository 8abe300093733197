#pragma once
// The PADRON converter's work files, in the current directory, and the names of its document frame.

#include <string>

namespace padron_files {

inline const std::string kHeaderInput = "temp_cab_padronp";
inline const std::string kHeaderXml = "temp_cab_padron.xml";
inline const std::string kBody = "temp_padron";
inline const std::string kGroupInput = "temp_inmuebles_padronp";
inline const std::string kGroupXml = "temp_inmuebles_padron.xml";
inline const std::string kMultiline = "temp_multilinea";
inline const std::string kUnitInput = "temp_inmueble_err";

inline constexpr char kPropertyMarker[] = "@53#";
inline constexpr char kRootName[] = "padron";
inline constexpr char kBodyListName[] = "ludsa";

}  // namespace padron_files
