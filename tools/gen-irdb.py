#!/usr/bin/env python3
"""Writes the starter IR code database (assets/irdb/*.cds).

Every button below is given by protocol, address and command; its code text
is computed from the public timing of that protocol as a Pronto-style hex
text (word 0 "0000", carrier word, once and repeat pair counts, durations in
carrier periods). The output is committed, so the build never runs this.

    python3 tools/gen-irdb.py [output folder]   (default: assets/irdb)
"""

import os
import sys
from xml.sax.saxutils import quoteattr

# ---------------------------------------------------------------------------
# Protocol timing (microseconds)

PRONTO_UNIT = 0.241246  # microseconds per Pronto clock tick


def carrier_word(freq_hz):
    return round(1_000_000 / (freq_hz * PRONTO_UNIT))


def lsb_bits(value, count):
    return [(value >> i) & 1 for i in range(count)]


def nec(address, command):
    """NEC: 9 ms / 4.5 ms leader, 32 bits LSB first (address, ~address or the
    high address byte, command, ~command), stop pulse, 108 ms frame; the
    repeat part is the 9 ms / 2.25 ms repeat burst."""
    if address > 0xFF:  # extended NEC: 16-bit address
        addr = lsb_bits(address & 0xFF, 8) + lsb_bits(address >> 8, 8)
    else:
        addr = lsb_bits(address, 8) + lsb_bits(address ^ 0xFF, 8)
    bits = addr + lsb_bits(command, 8) + lsb_bits(command ^ 0xFF, 8)
    once = [(9000, 4500)] + [(560, 1690 if b else 560) for b in bits]
    used = sum(a + b for a, b in once) + 560
    once.append((560, 108000 - used))
    repeat = [(9000, 2250), (560, 108000 - 9000 - 2250 - 560)]
    return 38000, once, repeat


def samsung32(address, command):
    """Samsung32: 4.5 ms / 4.5 ms leader, address twice, command, ~command,
    LSB first, stop pulse, 108 ms frame; the whole frame repeats."""
    bits = lsb_bits(address, 8) + lsb_bits(address, 8) + lsb_bits(command, 8) + lsb_bits(command ^ 0xFF, 8)
    frame = [(4500, 4500)] + [(560, 1690 if b else 560) for b in bits]
    used = sum(a + b for a, b in frame) + 560
    frame.append((560, 108000 - used))
    return 38000, [], frame


def sony12(address, command):
    """Sony 12-bit: 2.4 ms header, 7 command bits then 5 address bits LSB
    first (1200 us mark = 1, 600 us = 0, 600 us spaces), 45 ms period; the
    frame repeats."""
    bits = lsb_bits(command, 7) + lsb_bits(address, 5)
    frame = [(2400, 600)] + [(1200 if b else 600, 600) for b in bits]
    total = sum(a + b for a, b in frame)
    last_mark, last_space = frame[-1]
    frame[-1] = (last_mark, last_space + 45000 - total)
    return 40000, [], frame


def rc5(address, command, toggle=0):
    """RC5: 14 bi-phase bits of 2 x 889 us (start 1, field bit = not command
    bit 6, toggle, 5 address bits, 6 command bits, MSB first); 1 = space then
    mark, 0 = mark then space; 113.778 ms period; the frame repeats."""
    half = 889
    bits = [1, 0 if command & 0x40 else 1, toggle]
    bits += [(address >> i) & 1 for i in range(4, -1, -1)]
    bits += [(command >> i) & 1 for i in range(5, -1, -1)]
    levels = []  # (is_mark, duration)
    for b in bits:
        for level in ((False, True) if b else (True, False)):
            if levels and levels[-1][0] == level:
                levels[-1] = (level, levels[-1][1] + half)
            else:
                levels.append((level, half))
    if not levels[0][0]:
        levels.pop(0)  # a leading space is no signal
    if levels[-1][0]:
        levels.append((False, 0))
    total = sum(d for _, d in levels)
    levels[-1] = (False, levels[-1][1] + 113778 - total)
    frame = [(levels[i][1], levels[i + 1][1]) for i in range(0, len(levels), 2)]
    return 36000, [], frame


PROTOCOLS = {"NEC": nec, "SAMSUNG32": samsung32, "SONY12": sony12, "RC5": rc5}


def pronto(protocol, address, command):
    freq, once, repeat = PROTOCOLS[protocol](address, command)
    word1 = carrier_word(freq)
    period = word1 * PRONTO_UNIT  # microseconds per carrier cycle
    words = [0x0000, word1, len(once), len(repeat)]
    for mark, space in once + repeat:
        words.append(max(1, round(mark / period)))
        words.append(max(1, round(space / period)))
    return " ".join("%04X" % w for w in words)


def check_ir_code(text):
    """The system's validity rules of a plain code, and its size limit."""
    if len(text) < 26:
        return False
    w = text.split(" ")
    if len(w) < 4 or w[0] not in ("0000", "0100"):
        return False
    once, rep = int(w[2], 16), int(w[3], 16)
    return len(w) == 4 + 2 * (once + rep) and (once + rep) * 4 < 726


# ---------------------------------------------------------------------------
# The database: brand -> equipment -> model -> buttons.
# Each model: (name, protocol, address, [(function name, command), ...]).

TV_NEC = [("Liga/Desliga", 0x08), ("Volume +", 0x02), ("Volume -", 0x03), ("Canal +", 0x00), ("Canal -", 0x01),
          ("Mudo", 0x09), ("Entrada", 0x0B), ("Menu", 0x43), ("OK", 0x44), ("Cima", 0x40), ("Baixo", 0x41),
          ("Esquerda", 0x07), ("Direita", 0x06), ("Voltar", 0x28)] + [("Número %d" % n, 0x10 + n) for n in range(10)]
TV_SAMSUNG = [("Liga/Desliga", 0x02), ("Volume +", 0x07), ("Volume -", 0x0B), ("Canal +", 0x12), ("Canal -", 0x10),
              ("Mudo", 0x0F), ("Entrada", 0x01), ("Menu", 0x1A), ("OK", 0x68), ("Cima", 0x60), ("Baixo", 0x61),
              ("Esquerda", 0x65), ("Direita", 0x62), ("Voltar", 0x58)] + \
             [("Número %d" % n, c) for n, c in zip(range(10), (0x11, 0x04, 0x05, 0x06, 0x08, 0x09, 0x0A, 0x0C, 0x0D, 0x0E))]
TV_SONY = [("Liga/Desliga", 0x15), ("Volume +", 0x12), ("Volume -", 0x13), ("Canal +", 0x10), ("Canal -", 0x11),
           ("Mudo", 0x14), ("Entrada", 0x25), ("Menu", 0x60), ("OK", 0x65), ("Cima", 0x74), ("Baixo", 0x75),
           ("Esquerda", 0x34), ("Direita", 0x33)] + [("Número %d" % n, 9 if n == 0 else n - 1) for n in range(10)]
AR_NEC = [("Liga/Desliga", 0x10), ("Temperatura +", 0x11), ("Temperatura -", 0x12), ("Modo", 0x13),
          ("Ventilação", 0x14), ("Oscilar", 0x15), ("Temporizador", 0x16), ("Dormir", 0x17), ("Turbo", 0x18)]
SOM_NEC = [("Liga/Desliga", 0x00), ("Volume +", 0x01), ("Volume -", 0x02), ("Mudo", 0x03), ("Reproduzir/Pausar", 0x04),
           ("Parar", 0x05), ("Próxima faixa", 0x06), ("Faixa anterior", 0x07), ("Entrada", 0x08), ("Graves +", 0x09),
           ("Graves -", 0x0A), ("Rádio", 0x0B)]
SOM_RC5 = [("Liga/Desliga", 12), ("Volume +", 16), ("Volume -", 17), ("Mudo", 13), ("Reproduzir/Pausar", 53),
           ("Parar", 54), ("Próxima faixa", 32), ("Faixa anterior", 33), ("Entrada", 56)]

DATABASE = [
    ("Aurora", [
        ("TV", [("AT-32 LED", "NEC", 0x04, TV_NEC), ("AT-50 Smart", "NEC", 0x04, TV_NEC[:14])]),
        ("Ar-condicionado", [("Split AS-12", "NEC", 0xB24D, AR_NEC)]),
    ]),
    ("Brisa Sul", [
        ("Ar-condicionado", [("Split BS-9000", "NEC", 0x88, AR_NEC), ("Split BS-18000", "NEC", 0x89, AR_NEC)]),
        ("Ventilador", [("VT-40", "NEC", 0x40, [("Liga/Desliga", 0x01), ("Velocidade", 0x02), ("Oscilar", 0x03),
                                               ("Temporizador", 0x04)])]),
    ]),
    ("Cristal", [
        ("TV", [("CR-43 UHD", "SAMSUNG32", 0x07, TV_SAMSUNG)]),
        ("Som", [("Soundbar CS-2", "SAMSUNG32", 0x2C, [(n, c + 0x20) for n, c in SOM_NEC[:9]])]),
    ]),
    ("Horizonte", [
        ("TV", [("HZ-40", "SONY12", 1, TV_SONY)]),
        ("Som", [("Receiver HR-7", "SONY12", 16, [(n, c) for n, c in
                                                   (("Liga/Desliga", 0x15), ("Volume +", 0x12), ("Volume -", 0x13),
                                                    ("Mudo", 0x14), ("Entrada", 0x69))])]),
    ]),
    ("Litoral", [
        ("Som", [("Mini system LS-300", "RC5", 20, SOM_RC5), ("Toca-discos LT-1", "RC5", 22, SOM_RC5[:5])]),
        ("TV", [("LT-55", "RC5", 0, [("Liga/Desliga", 12), ("Volume +", 16), ("Volume -", 17), ("Canal +", 32),
                                      ("Canal -", 33), ("Mudo", 13)] + [("Número %d" % n, n) for n in range(10)])]),
    ]),
    ("Serrana", [
        ("Ar-condicionado", [("Janela SJ-7500", "NEC", 0x1F, AR_NEC[:6])]),
        ("Receptor", [("Receptor SR-1", "NEC", 0x7F00, [("Liga/Desliga", 0x0A), ("Canal +", 0x1B), ("Canal -", 0x1F),
                                                         ("Guia", 0x0D), ("OK", 0x1C), ("Voltar", 0x19)])]),
    ]),
]

# ---------------------------------------------------------------------------
# Client-dataset XML


def datapacket(fields, rows):
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>', '<DATAPACKET Version="2.0">', "<METADATA>",
           "<FIELDS>"]
    for name, ftype, extra in fields:
        out.append("<FIELD attrname=%s fieldtype=%s%s/>" % (quoteattr(name), quoteattr(ftype), extra))
    out += ["</FIELDS>", '<PARAMS LCID="1046"/>', "</METADATA>", "<ROWDATA>"]
    for row in rows:
        out.append("<ROW " + " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in row) + "/>")
    out += ["</ROWDATA>", "</DATAPACKET>", ""]
    return "\n".join(out)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "irdb")
    marcas, equipamentos, modelos, funcoes = [], [], [], []
    for brand, equipment in DATABASE:
        assert len(brand) <= 20, brand
        marcas.append([("id_marca", len(marcas) + 1), ("marca_nome", brand)])
        for eq_name, models in equipment:
            equipamentos.append([("id_equipamentos", len(equipamentos) + 1), ("nome_equipamentos", eq_name),
                                 ("index_marcas", len(marcas))])
            for model_name, protocol, address, buttons in models:
                modelos.append([("id_modelo", len(modelos) + 1), ("nome_modelo", model_name),
                                ("index_equipamento", len(equipamentos))])
                for fname, command in buttons:
                    assert len(fname) <= 40, fname
                    code = pronto(protocol, address, command)
                    assert check_ir_code(code), (brand, model_name, fname, code)
                    funcoes.append([("id_funcao", len(funcoes) + 1), ("nome_funcao", fname), ("funcao_funcao", code),
                                    ("index_modelo", len(modelos))])
    tables = {
        "marcas.cds": ([("id_marca", "i2", ""), ("marca_nome", "string", ' WIDTH="20"')], marcas),
        "equipamentos.cds": ([("id_equipamentos", "i2", ""), ("nome_equipamentos", "string", ' WIDTH="40"'),
                              ("index_marcas", "i2", "")], equipamentos),
        "modelos.cds": ([("id_modelo", "i2", ""), ("nome_modelo", "string", ' WIDTH="40"'),
                         ("index_equipamento", "i2", "")], modelos),
        "funcoes.cds": ([("id_funcao", "i4", ""), ("nome_funcao", "string", ' WIDTH="40"'),
                         ("funcao_funcao", "bin.hex", ' SUBTYPE="Text"'), ("index_modelo", "i2", "")], funcoes),
    }
    os.makedirs(folder, exist_ok=True)
    for name, (fields, rows) in tables.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(datapacket(fields, rows))
    print("%d marcas, %d equipamentos, %d modelos, %d funções" % (len(marcas), len(equipamentos), len(modelos),
                                                                 len(funcoes)))


if __name__ == "__main__":
    main()
