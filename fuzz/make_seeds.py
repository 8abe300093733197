#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: small group documents as the driver writes them (header
line, units opened by their markers, the unit's records, trailer line), built over the record layouts
that each converter's syntax reads and from the bundled samples, and byte strings for the decoder,
whose first byte chooses the code page and byte order."""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

ROOT = os.path.dirname(HERE)


def layouts(path):
    """The record layouts of a converter's layout header: {array name: [(field, width), ...]}."""
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        text = f.read()
    found = {}
    for name, body in re.findall(r"inline constexpr FieldRow (\w+)\[\] = \{(.*?)\n\};", text, re.S):
        found[name] = [(field, int(width)) for field, width in re.findall(r'\{u"([^"]*)", (\d+)', body)]
    return found


PADRON4 = layouts("converters/padron/padron4_layouts.h")
CABECERA = PADRON4["kCabeceraFields"]
BIEN_INMUEBLE = PADRON4["kBienInmuebleFields"]
TITULAR = PADRON4["kTitularFields"]
COLA = PADRON4["kColaFields"]


def record(layout, values, width=1000):
    line = b""
    for name, size in layout:
        line += values.get(name, b"").ljust(size, b" ")[:size]
    return line.ljust(width, b" ")[:width]


def header(tfi=b"PADR"):
    return record(CABECERA, {"tr": b"01", "teg": b"G", "ceg": b"280790000", "ngc": b"GERENCIA DE EJEMPLO",
                             "fgfa": b"2009", "fgfm": b"03", "fgfd": b"18", "hgfh": b"12", "hgfm": b"30",
                             "hgfs": b"05", "tfi": tfi, "dcf": b"PADRON DE EJEMPLO", "nfi": b"PADRON2009",
                             "ced": b"079", "ep": b"2009", "com": b"COMENTARIO"})


def property_record(n, name=b"TITULAR PRINCIPAL"):
    return record(BIEN_INMUEBLE, {
        "tr": b"53", "cd": b"28", "cm": b"079", "cbi": b"UR", "pc1": b"%07d" % (1234500 + n), "pc2": b"VK4713A",
        "car": b"%04d" % n, "dc1": b"Z", "dc 2": b"X", "nf": b"%08d" % n, "iia": b"IDCAT%010d" % n, "cp": b"28",
        "np": b"MADRID", "cm (1)": b"079", "cmi": b"796", "nm": b"MADRID", "cvp": b"01234", "tvp": b"CL",
        "nvp": b"MAYOR", "pnp": b"0012", "pl": b"B", "es": b"01", "pla": b"02", "pu": b"0A", "cpos": b"28013",
        "epc": b"2009", "vcat": b"000012345678", "vcsu": b"000002345678", "vcc": b"000010000000",
        "bl": b"000012000000", "uso": b"V", "imp": b"000000123456", "cb": b"U", "sup": b"0000012345",
        "sups": b"0000000234", "cpr": b"000500000", "ivb": b"000000345678", "cpvb": b"S", "ntit": b"0002",
        "tt": b"1", "nif": b"12345678Z", "nom": name, "cprov": b"28", "npro": b"MADRID", "cmc": b"079",
        "nmun": b"MADRID", "tv": b"AV", "nv": b"DE LA ILUSTRACI\xd3N", "pnp (1)": b"0100", "cpos (1)": b"28029",
        "faa": b"2008", "fam": b"12", "fad": b"31", "eexp": b"2008", "rexp": b"00001234"})


def holder_record(n, k):
    return record(TITULAR, {
        "tr": b"54", "cd": b"28", "cm": b"079", "cbi": b"UR", "pc1": b"%07d" % (1234500 + n), "pc2": b"VK4713A",
        "car": b"%04d" % n, "dc1": b"Z", "dc2": b"X", "nf": b"%08d" % n, "cder": b"PR", "pct": b"05000",
        "nif": b"%08dA" % (87654321 - k), "nom": b"COTITULAR %d ESPA\xd1A" % k, "cp": b"28", "np": b"MADRID",
        "cmc": b"079", "nm": b"MADRID", "tvp": b"PZ", "nvp": b"ESPA\xd1A", "pnp": b"0001", "cpos": b"28008",
        "faja": b"2007", "fajm": b"01", "fajd": b"15", "eeja": b"2007", "rej": b"00004321"})


def trailer(properties, holders):
    return record(COLA, {"tr": b"90", "nbiu": b"%07d" % properties, "ntu": b"%07d" % holders,
                         "nbir": b"0000000", "ntru": b"0000000", "nbibice": b"0000000", "ntitbices": b"0000000",
                         "vcur": b"00000012345678", "vcsur": b"00000002345678", "vccur": b"00000010000000",
                         "blt": b"00000012000000"})


def lines(items, end=b"\r\n"):
    return b"".join(item + end for item in items)


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def group_documents():
    marker = b"@53#"
    yield "two_properties", lines([header(), marker + property_record(1), holder_record(1, 1),
                                   holder_record(1, 2), marker + property_record(2), trailer(2, 2)])
    yield "header_work_file", lines([header(), trailer(0, 0)])
    yield "stylesheet_header", lines([header(b"CDOC"), marker + property_record(3), trailer(1, 0)])
    yield "lf_line_ends", lines([header(), marker + property_record(4), holder_record(4, 1), trailer(1, 1)], b"\n")
    yield "short_lines", lines([header()[:120], marker + property_record(5)[:100], holder_record(5, 1)[:70],
                                trailer(1, 1)[:30]])
    yield "no_property", lines([header(), trailer(0, 0)]) + b"\r\n"
    yield "unmarked_property", lines([header(), property_record(6), trailer(1, 0)])


def decoder_inputs():
    text = "01G PADR\u00d3N ESPA\u00d1A \u20ac \U0001F600\r\n"
    yield "cp1252", b"\x02" + "01G PADR\u00d3N ESPA\u00d1A \u20ac\r\n".encode("cp1252") + bytes(range(0x80, 0xa0))
    yield "utf8", b"\x04" + text.encode("utf-8")
    yield "utf8_with_mark", b"\x02" + b"\xef\xbb\xbf" + text.encode("utf-8")
    yield "utf8_ill_formed", b"\x04" + b"A\xc0\xafB\xed\xa0\x80C\xf4\x90\x80\x80D\xe2\x82"
    yield "utf16le_with_mark", b"\x02" + b"\xff\xfe" + text.encode("utf-16-le")
    yield "utf16be_with_mark", b"\x02" + b"\xfe\xff" + text.encode("utf-16-be")
    yield "utf16le", b"\x00" + text.encode("utf-16-le") + b"\x00"
    yield "utf16be", b"\x01" + text.encode("utf-16-be")
    yield "utf32le_with_mark", b"\x03" + b"\xff\xfe\x00\x00" + text.encode("utf-32-le") + b"\x00\x00\x11\x00"
    yield "utf32be_with_mark", b"\x83" + b"\x00\x00\xfe\xff" + text.encode("utf-32-be")
    yield "unavailable_code_page", b"\x05" + b"01G PADRON"
    yield "nul_in_text", b"\x02" + b"01G\x00PADRON\r\n"


# The markers that each converter's tagging puts in front of a record of a type, in their simplest form
# (the first property of a FIN finca also opens the property list; the first REPARTO of a property opens
# the REPARTO level, and a CULTIVO without REPARTO opens it too); the fuzzer finds the variants.
MARKERS = {
    "duvaru": {"41": "@41#", "15": "@15#", "47": "@47#", "48": "@48#", "49": "@49#"},
    "finretorno": {"41": "@41#", "11": "@11#", "13": "@13#", "14": "@14#", "15": "@15#", "47": "@47#",
                   "48": "@48#", "16": "@16#", "17": "@17#"},
    "finentrada": {"41": "@41#", "11": "@11#", "13": "@13#", "14": "@14#", "15": "@15#", "47": "@47#",
                   "48": "@48#", "49": "@49#", "16": "@16#", "17": "@17#"},
    "finsalida": {"11": "@11#", "13": "@13#", "14": "@14#", "15": "@15#", "47": "@47#", "48": "@48#",
                  "16": "@16#", "17": "@17#"},
}


def tag(name, source_lines):
    """The lines of a source with the markers of MARKERS in front of them."""
    markers = MARKERS[name]
    out = []
    first_property = first_reparto = True
    for line in source_lines:
        kind = line[:2].decode("latin-1")
        mark = markers.get(kind, "")
        if kind in ("41", "11"):
            first_property = first_reparto = True
        if kind == "15":
            if first_property and name != "duvaru":
                mark = "@1515#" + mark
            first_property, first_reparto = False, True
        if kind in ("16", "17") and first_reparto:
            mark = "@16#" + mark
            first_reparto = False
        out.append(mark.encode("ascii") + line)
    return out


def layout_records(name):
    """One record of every layout of a converter's layout header, in the header's order, with its type
    and varied digits and letters in its fields: [(type, line)]."""
    with open(os.path.join(ROOT, "converters", name, name + "4_layouts.h"), encoding="utf-8") as f:
        text = f.read()
    found = layouts("converters/%s/%s4_layouts.h" % (name, name))
    types = {}
    for kind, array in re.findall(r'\(type "(\d\d)"\).*?inline constexpr FieldRow (\w+)\[\]', text, re.S):
        types.setdefault(array, kind)
    records = []
    for array, fields in found.items():
        kind = types.get(array)
        if kind is None:
            continue
        values = {}
        for i, (field, width) in enumerate(fields):
            values[field] = (b"%d" % (i * 7 + 3)).rjust(width, b"0") if i % 3 else b"VALOR%d" % i
        values["tr"] = kind.encode("ascii")
        records.append((kind, record(fields, values, sum(w for _, w in fields))))
    return records


def converter_documents(name):
    with open(os.path.join(ROOT, "samples", name + ".txt"), "rb") as f:
        sample = [line.rstrip(b"\r") for line in f.read().split(b"\n") if line.strip()]
    yield "sample", lines([sample[0]] + tag(name, sample[1:-1]) + [sample[-1]])
    yield "sample_lf_line_ends", lines([sample[0]] + tag(name, sample[1:-1]) + [sample[-1]], b"\n")
    yield "sample_header_work_file", lines([sample[0], sample[-1]])
    records = layout_records(name)
    body = [line for kind, line in records if kind not in ("01", "90")]
    ends = dict(records)
    yield "every_layout", lines([ends["01"]] + tag(name, body) + [ends["90"]])
    yield "every_layout_twice", lines([ends["01"]] + tag(name, body + body) + [ends["90"]])
    yield "short_lines", lines([ends["01"][:40]] + [line[:30] for line in tag(name, body)] + [ends["90"][:20]])


UNIT_TYPES = {"padron": b"53", "duvaru": b"41", "finretorno": b"41", "finentrada": b"41", "finsalida": b"11"}


def road_sources(name):
    """Whole sources for the road targets, each at most 16 KB (the length fuzz/run allows): the bundled
    sample's first units (the first one cut when it alone is longer), with CR LF and with LF line ends,
    with empty lines after the header and the trailer, its first unit alone, and the header with its
    trailer."""
    with open(os.path.join(ROOT, "samples", name + ".txt"), "rb") as f:
        sample = [line.rstrip(b"\r") for line in f.read().split(b"\n") if line.strip()]
    header, body, trailer = sample[0], sample[1:-1], sample[-1]
    units = []
    for line in body:
        if line.startswith(UNIT_TYPES[name]) or not units:
            units.append([])
        units[-1].append(line)
    room = 13  # body lines of 1002 bytes beside the header and the trailer
    first = []
    for unit in units:
        if len(first) + len(unit) > room:
            break
        first += unit
    if not first:
        first = units[0][:room]
    yield "sample_first_units", lines([header] + first + [trailer])
    yield "sample_first_units_lf_line_ends", lines([header] + first + [trailer], b"\n")
    yield "empty_lines", lines([header, b""] + first + [trailer, b"", b""])
    yield "one_unit", lines([header] + units[0][:room] + [trailer])
    yield "header_and_trailer", lines([header, trailer])


def main():
    for name, data in group_documents():
        write("fuzz_padron4_parse", name, data)
        write("fuzz_padron_mapping", name, data)
    for name in MARKERS:
        for seed, data in converter_documents(name):
            write("fuzz_%s4_parse" % name, seed, data)
            write("fuzz_%s_mapping" % name, seed, data)
    for name in UNIT_TYPES:
        for seed, data in road_sources(name):
            assert len(data) <= 16384, (name, seed, len(data))
            write("fuzz_road_%s" % name, seed, data)
    for name, data in decoder_inputs():
        write("fuzz_input_decoding", name, data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
