#pragma once
// Output member rows of the padron document that the mapping writes: every element it creates, in
// the authority's namespace, with the content member whose type chooses how its text is written
// (dates, times, years and integers through their formatters, every other text unchanged). Rows are
// per local name: the runtime reads a member's namespace, local name and data type, never its
// containing type, so elements of one name and one text type share a row.

#include "converters/common/mapping/mapping_steps.h"
#include "runtime/values/schema_tables.h"

namespace padron::out {

extern const quorix::SchemaBinder kBinder;

// Content members: the text of an element of simple content, by the type that writes it.
extern const quorix::MemberInfo& kStringContent;
extern const quorix::MemberInfo& kDateContent;
extern const quorix::MemberInfo& kTimeContent;
extern const quorix::MemberInfo& kGYearContent;
extern const quorix::MemberInfo& kIntegerContent;
extern const quorix::MemberInfo& kIntContent;

// Elements (group elements have no content member).
extern const quorix::mapping::Element ac;
extern const quorix::mapping::Element aexpec;  // gYear
extern const quorix::mapping::Element aexpg;   // gYear
extern const quorix::mapping::Element avc;     // gYear
extern const quorix::mapping::Element bcl;
extern const quorix::mapping::Element bi;
extern const quorix::mapping::Element bij;
extern const quorix::mapping::Element bl;
extern const quorix::mapping::Element bq;
extern const quorix::mapping::Element bru;
extern const quorix::mapping::Element bvc;
extern const quorix::mapping::Element cabecera;
extern const quorix::mapping::Element car;
extern const quorix::mapping::Element cc1;
extern const quorix::mapping::Element cc2;
extern const quorix::mapping::Element cd;
extern const quorix::mapping::Element cde;
extern const quorix::mapping::Element cdr;
extern const quorix::mapping::Element ced;
extern const quorix::mapping::Element ceg;
extern const quorix::mapping::Element cfpa;
extern const quorix::mapping::Element cii;
extern const quorix::mapping::Element cm;
extern const quorix::mapping::Element cma;
extern const quorix::mapping::Element cmc;
extern const quorix::mapping::Element cn;
extern const quorix::mapping::Element com;
extern const quorix::mapping::Element cony;
extern const quorix::mapping::Element cp;
extern const quorix::mapping::Element cpa;
extern const quorix::mapping::Element cpo;
extern const quorix::mapping::Element cpp;
extern const quorix::mapping::Element cpt;
extern const quorix::mapping::Element ct;
extern const quorix::mapping::Element cubi;   // integer
extern const quorix::mapping::Element cutit;  // integer
extern const quorix::mapping::Element cv;
extern const quorix::mapping::Element cvb;
extern const quorix::mapping::Element czc;
extern const quorix::mapping::Element dcbl;
extern const quorix::mapping::Element debi;
extern const quorix::mapping::Element der;
extern const quorix::mapping::Element df;
extern const quorix::mapping::Element dfi;
extern const quorix::mapping::Element dir;
extern const quorix::mapping::Element dm;
extern const quorix::mapping::Element dp;
extern const quorix::mapping::Element dpad;
extern const quorix::mapping::Element dr;
extern const quorix::mapping::Element drsp;
extern const quorix::mapping::Element dt;
extern const quorix::mapping::Element eep;  // gYear
extern const quorix::mapping::Element eoa;
extern const quorix::mapping::Element epad;  // gYear
extern const quorix::mapping::Element ero;   // int
extern const quorix::mapping::Element erp;   // gYear
extern const quorix::mapping::Element ert;   // gYear
extern const quorix::mapping::Element es;
extern const quorix::mapping::Element evcr;  // gYear
extern const quorix::mapping::Element exp;
extern const quorix::mapping::Element expec;
extern const quorix::mapping::Element expg;
extern const quorix::mapping::Element fac;  // date
extern const quorix::mapping::Element ffi;  // date
extern const quorix::mapping::Element hfi;  // time
extern const quorix::mapping::Element idad;
extern const quorix::mapping::Element idcat;
extern const quorix::mapping::Element idcbf;
extern const quorix::mapping::Element idps;
extern const quorix::mapping::Element ieg;
extern const quorix::mapping::Element ifi;
extern const quorix::mapping::Element iia;
extern const quorix::mapping::Element inft;
extern const quorix::mapping::Element km;
extern const quorix::mapping::Element lbics;
extern const quorix::mapping::Element locat;
extern const quorix::mapping::Element locs;
extern const quorix::mapping::Element loine;
extern const quorix::mapping::Element loint;
extern const quorix::mapping::Element lors;
extern const quorix::mapping::Element lorus;
extern const quorix::mapping::Element lourb;
extern const quorix::mapping::Element lous;
extern const quorix::mapping::Element lsf;
extern const quorix::mapping::Element ludsa;
extern const quorix::mapping::Element neg;
extern const quorix::mapping::Element nem;
extern const quorix::mapping::Element nfbi;
extern const quorix::mapping::Element nfi;
extern const quorix::mapping::Element nif;
extern const quorix::mapping::Element nifcb;
extern const quorix::mapping::Element nm;
extern const quorix::mapping::Element nom;
extern const quorix::mapping::Element nomcb;
extern const quorix::mapping::Element np;
extern const quorix::mapping::Element npa;
extern const quorix::mapping::Element nt;  // integer
extern const quorix::mapping::Element nv;
extern const quorix::mapping::Element pc1;
extern const quorix::mapping::Element pc2;
extern const quorix::mapping::Element pct;
extern const quorix::mapping::Element per;  // integer
extern const quorix::mapping::Element plp;
extern const quorix::mapping::Element pnp;
extern const quorix::mapping::Element pos;
extern const quorix::mapping::Element pt;
extern const quorix::mapping::Element pu;
extern const quorix::mapping::Element rc;
extern const quorix::mapping::Element rexpec;
extern const quorix::mapping::Element rexpg;
extern const quorix::mapping::Element sfc;
extern const quorix::mapping::Element sfs;
extern const quorix::mapping::Element sft;
extern const quorix::mapping::Element slp;
extern const quorix::mapping::Element snp;
extern const quorix::mapping::Element spas;
extern const quorix::mapping::Element td;
extern const quorix::mapping::Element teg;
extern const quorix::mapping::Element texp;
extern const quorix::mapping::Element tfi;
extern const quorix::mapping::Element tit;
extern const quorix::mapping::Element tt;  // integer
extern const quorix::mapping::Element tv;
extern const quorix::mapping::Element udsa;
extern const quorix::mapping::Element uso;
extern const quorix::mapping::Element vb;
extern const quorix::mapping::Element vcat;
extern const quorix::mapping::Element vcc;
extern const quorix::mapping::Element vcr;
extern const quorix::mapping::Element vcs;

}  // namespace padron::out
