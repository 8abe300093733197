#pragma once
// The blocks of one holder's `sft` element, each run with the TITULAR record as input node:
//   kTitularTit  `tit` with `der`, `idps`, `df` and `idcbf`
//   kTitularDf   the holder's domicile `df` inside `tit`
//   kTitularExp  the holder's expediente `exp`, after `tit`

#include "converters/common/mapping/mapping_steps.h"

namespace padron {

extern const quorix::mapping::Step kTitularTit;
extern const quorix::mapping::Step kTitularDf;
extern const quorix::mapping::Step kTitularExp;

}  // namespace padron
