#pragma once
// A domicile `df`: the same blocks over two sets of fields, a holder's TITULAR record (`df` of `tit`)
// and the property record's copy of the holder's domicile (`df` of `spas`). Each member names the
// input field of the output element it is called after; `tv` also decides whether `dir` is written,
// and `dp` is the postal code field.

#include "converters/common/mapping/mapping_steps.h"
#include "runtime/values/schema_tables.h"

namespace padron {

struct DomicileFields {
    const quorix::MemberInfo& cp;
    const quorix::MemberInfo& cm;
    const quorix::MemberInfo& cmc;
    const quorix::MemberInfo& np;
    const quorix::MemberInfo& nm;
    const quorix::MemberInfo& nem;
    const quorix::MemberInfo& tv;
    const quorix::MemberInfo& cv;
    const quorix::MemberInfo& nv;
    const quorix::MemberInfo& pnp;
    const quorix::MemberInfo& plp;
    const quorix::MemberInfo& snp;
    const quorix::MemberInfo& slp;
    const quorix::MemberInfo& km;
    const quorix::MemberInfo& td;
    const quorix::MemberInfo& bq;
    const quorix::MemberInfo& es;
    const quorix::MemberInfo& pt;
    const quorix::MemberInfo& pu;
    const quorix::MemberInfo& dp;
    const quorix::MemberInfo& ac;
};

quorix::mapping::Step DomicileDf(const DomicileFields& in);

}  // namespace padron
