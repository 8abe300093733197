#pragma once
// Input member rows of the PADRON4 node tree: the group and record nodes and every field, by the
// names the syntax gives them. Steps look nodes up by these rows' local names. Field rows are named
// after the field with every run of other characters turned into "_" ("dc 2" is dc_2, "cm (1)" cm_1).

#include "runtime/values/schema_tables.h"

namespace padron::in {

extern const quorix::SchemaBinder kBinder;

// Group and record nodes, from the top.
extern const quorix::MemberInfo& Root;
extern const quorix::MemberInfo& SplitOnce;
extern const quorix::MemberInfo& RepeatedSplit;
extern const quorix::MemberInfo& CABECERA;
extern const quorix::MemberInfo& BIEN_INMUEBLE;
extern const quorix::MemberInfo& TITULAR;
extern const quorix::MemberInfo& COLA;

// Fields of the CABECERA (header record "01"), in layout order.
namespace cab {
extern const quorix::MemberInfo& tr;
extern const quorix::MemberInfo& teg;
extern const quorix::MemberInfo& ceg;
extern const quorix::MemberInfo& ngc;
extern const quorix::MemberInfo& fgfa;
extern const quorix::MemberInfo& fgfm;
extern const quorix::MemberInfo& fgfd;
extern const quorix::MemberInfo& hgfh;
extern const quorix::MemberInfo& hgfm;
extern const quorix::MemberInfo& hgfs;
extern const quorix::MemberInfo& tfi;
extern const quorix::MemberInfo& dcf;
extern const quorix::MemberInfo& nfi;
extern const quorix::MemberInfo& ced;
extern const quorix::MemberInfo& ep;
extern const quorix::MemberInfo& com;
}  // namespace cab

// Fields of the BIEN INMUEBLE (property record "53"), in layout order.
namespace bi {
extern const quorix::MemberInfo& tr;
extern const quorix::MemberInfo& cd;
extern const quorix::MemberInfo& cm;
extern const quorix::MemberInfo& cbi;
extern const quorix::MemberInfo& pc1;
extern const quorix::MemberInfo& pc2;
extern const quorix::MemberInfo& car;
extern const quorix::MemberInfo& dc1;
extern const quorix::MemberInfo& dc_2;
extern const quorix::MemberInfo& nf;
extern const quorix::MemberInfo& iia;
extern const quorix::MemberInfo& cp;
extern const quorix::MemberInfo& np;
extern const quorix::MemberInfo& cm_1;
extern const quorix::MemberInfo& cmi;
extern const quorix::MemberInfo& nm;
extern const quorix::MemberInfo& nem;
extern const quorix::MemberInfo& cvp;
extern const quorix::MemberInfo& tvp;
extern const quorix::MemberInfo& nvp;
extern const quorix::MemberInfo& pnp;
extern const quorix::MemberInfo& pl;
extern const quorix::MemberInfo& snp;
extern const quorix::MemberInfo& sl;
extern const quorix::MemberInfo& km;
extern const quorix::MemberInfo& bq;
extern const quorix::MemberInfo& es;
extern const quorix::MemberInfo& pla;
extern const quorix::MemberInfo& pu;
extern const quorix::MemberInfo& dne;
extern const quorix::MemberInfo& cpos;
extern const quorix::MemberInfo& dm;
extern const quorix::MemberInfo& cmo;
extern const quorix::MemberInfo& czc;
extern const quorix::MemberInfo& cpol;
extern const quorix::MemberInfo& cp_1;
extern const quorix::MemberInfo& npar;
extern const quorix::MemberInfo& epc;
extern const quorix::MemberInfo& vcat;
extern const quorix::MemberInfo& vcsu;
extern const quorix::MemberInfo& vcc;
extern const quorix::MemberInfo& bl;
extern const quorix::MemberInfo& uso;
extern const quorix::MemberInfo& imp;
extern const quorix::MemberInfo& cb;
extern const quorix::MemberInfo& sup;
extern const quorix::MemberInfo& sups;
extern const quorix::MemberInfo& cpr;
extern const quorix::MemberInfo& ivb;
extern const quorix::MemberInfo& cpvb;
extern const quorix::MemberInfo& eeibi;
extern const quorix::MemberInfo& vceei;
extern const quorix::MemberInfo& ert;
extern const quorix::MemberInfo& erp;
extern const quorix::MemberInfo& per;
extern const quorix::MemberInfo& cder;
extern const quorix::MemberInfo& ntit;
extern const quorix::MemberInfo& tt;
extern const quorix::MemberInfo& ct;
extern const quorix::MemberInfo& nif;
extern const quorix::MemberInfo& nom;
extern const quorix::MemberInfo& cii;
extern const quorix::MemberInfo& cprov;
extern const quorix::MemberInfo& npro;
extern const quorix::MemberInfo& cmc;
extern const quorix::MemberInfo& cmine;
extern const quorix::MemberInfo& nmun;
extern const quorix::MemberInfo& nem_2;
extern const quorix::MemberInfo& cvp_1;
extern const quorix::MemberInfo& tv;
extern const quorix::MemberInfo& nv;
extern const quorix::MemberInfo& pnp_1;
extern const quorix::MemberInfo& pl_1;
extern const quorix::MemberInfo& snp_1;
extern const quorix::MemberInfo& sl_1;
extern const quorix::MemberInfo& km_1;
extern const quorix::MemberInfo& bq_1;
extern const quorix::MemberInfo& es_1;
extern const quorix::MemberInfo& plan;
extern const quorix::MemberInfo& pu_1;
extern const quorix::MemberInfo& dne_1;
extern const quorix::MemberInfo& cpos_1;
extern const quorix::MemberInfo& acorr;
extern const quorix::MemberInfo& nifc;
extern const quorix::MemberInfo& nom_1;
extern const quorix::MemberInfo& cac;
extern const quorix::MemberInfo& tex;
extern const quorix::MemberInfo& faa;
extern const quorix::MemberInfo& fam;
extern const quorix::MemberInfo& fad;
extern const quorix::MemberInfo& eexp;
extern const quorix::MemberInfo& blanco;
extern const quorix::MemberInfo& rexp;
extern const quorix::MemberInfo& ero;
extern const quorix::MemberInfo& eeo;
extern const quorix::MemberInfo& reo;
extern const quorix::MemberInfo& eoe;
}  // namespace bi

// Fields of the TITULAR (holder record "54"), in layout order.
namespace tit {
extern const quorix::MemberInfo& tr;
extern const quorix::MemberInfo& cd;
extern const quorix::MemberInfo& cm;
extern const quorix::MemberInfo& cbi;
extern const quorix::MemberInfo& pc1;
extern const quorix::MemberInfo& pc2;
extern const quorix::MemberInfo& car;
extern const quorix::MemberInfo& dc1;
extern const quorix::MemberInfo& dc2;
extern const quorix::MemberInfo& nf;
extern const quorix::MemberInfo& iia;
extern const quorix::MemberInfo& cder;
extern const quorix::MemberInfo& pct;
extern const quorix::MemberInfo& nif;
extern const quorix::MemberInfo& nom;
extern const quorix::MemberInfo& cii;
extern const quorix::MemberInfo& cp;
extern const quorix::MemberInfo& np;
extern const quorix::MemberInfo& cmc;
extern const quorix::MemberInfo& cmi;
extern const quorix::MemberInfo& nm;
extern const quorix::MemberInfo& nem;
extern const quorix::MemberInfo& cvp;
extern const quorix::MemberInfo& tvp;
extern const quorix::MemberInfo& nvp;
extern const quorix::MemberInfo& pnp;
extern const quorix::MemberInfo& pl;
extern const quorix::MemberInfo& snp;
extern const quorix::MemberInfo& sl;
extern const quorix::MemberInfo& km;
extern const quorix::MemberInfo& bq;
extern const quorix::MemberInfo& es;
extern const quorix::MemberInfo& pt;
extern const quorix::MemberInfo& pu;
extern const quorix::MemberInfo& dne;
extern const quorix::MemberInfo& cpos;
extern const quorix::MemberInfo& ac;
extern const quorix::MemberInfo& nifcb;
extern const quorix::MemberInfo& nomcb;
extern const quorix::MemberInfo& texp;
extern const quorix::MemberInfo& faja;
extern const quorix::MemberInfo& fajm;
extern const quorix::MemberInfo& fajd;
extern const quorix::MemberInfo& eeja;
extern const quorix::MemberInfo& bc;
extern const quorix::MemberInfo& rej;
extern const quorix::MemberInfo& ero;
extern const quorix::MemberInfo& eejec;
extern const quorix::MemberInfo& rejec;
extern const quorix::MemberInfo& cec;
extern const quorix::MemberInfo& epc;
}  // namespace tit

// Fields of the COLA (trailer record "90"), in layout order.
namespace cola {
extern const quorix::MemberInfo& tr;
extern const quorix::MemberInfo& nbiu;
extern const quorix::MemberInfo& ntu;
extern const quorix::MemberInfo& nbir;
extern const quorix::MemberInfo& ntru;
extern const quorix::MemberInfo& nbibice;
extern const quorix::MemberInfo& ntitbices;
extern const quorix::MemberInfo& vcur;
extern const quorix::MemberInfo& vcsur;
extern const quorix::MemberInfo& vccur;
extern const quorix::MemberInfo& blt;
extern const quorix::MemberInfo& vctru;
extern const quorix::MemberInfo& vctsru;
extern const quorix::MemberInfo& vctcru;
extern const quorix::MemberInfo& bltru;
extern const quorix::MemberInfo& vcbices;
extern const quorix::MemberInfo& vcatsbices;
extern const quorix::MemberInfo& vccbices;
extern const quorix::MemberInfo& blbices;
}  // namespace cola

}  // namespace padron::in
