#!/usr/bin/env python3
"""Writes the SVG sources of the artwork (assets/images, assets/icons).

The SVGs are the sources the build renders; this script only keeps the
families (toolbar faces, step headers, icons) consistent. Run it after
changing a shared shape, then review the sheet <build>/screenshots/artwork.png.
"""
import csv
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
IMAGES = os.path.join(ROOT, "images")
ICONS = os.path.join(ROOT, "icons")

# Palette
WIN = "#001D33"      # window
PANEL = "#065B79"    # panels
PANEL_L = "#0C7FA6"  # lit panel edge
PANEL_D = "#033F57"  # deep panel
DEEP = "#00111F"
ACCENT = "#F5A623"   # amber accent
ACCENT_D = "#C97F0A"
SKY = "#9BDCF4"      # light blue (dialog buttons)
SKY_D = "#5CB9DE"
OK_G = "#35B86B"
BAD_R = "#E0473C"
GREY = "#D6E2E8"
FONT = "DejaVu Sans"


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{d}\n{body}\n</svg>\n')


TAG = re.compile(r'<(\w+)((?:\s+[\w:-]+="[^"]*")*)\s*(/?)>')
ATTR = re.compile(r'([\w:-]+)="([^"]*)"')


def dedupe(content):
    """Later attributes of an element win (lets shapes override a shared style)."""
    def fix(m):
        attrs = {}
        for k, v in ATTR.findall(m.group(2)):
            attrs.pop(k, None)
            attrs[k] = v
        a = "".join(f' {k}="{v}"' for k, v in attrs.items())
        return f"<{m.group(1)}{a}{m.group(3)}>"
    return TAG.sub(fix, content)


def write(folder, name, content):
    content = dedupe(content)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(content)


def text(x, y, s, size, fill="#FFFFFF", weight="bold", anchor="middle", extra=""):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')


def lingrad(gid, c1, c2, vertical=True, o1=1, o2=1):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}" stop-opacity="{o1}"/>'
            f'<stop offset="1" stop-color="{c2}" stop-opacity="{o2}"/></linearGradient>')


def radgrad(gid, c1, c2, o1=1, o2=0):
    return (f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{c1}" stop-opacity="{o1}"/>'
            f'<stop offset="1" stop-color="{c2}" stop-opacity="{o2}"/></radialGradient>')


# Text widths come from the renderer itself when it is at hand
# (ORVIK_RENDER_SVG=<build>/tools/orvik-render-svg), else from an estimate.
_widths = {}


def width100(s, bold=True):
    key = (s, bold)
    if key not in _widths:
        tool = os.environ.get("ORVIK_RENDER_SVG")
        if tool and os.path.exists(tool):
            out = subprocess.run([tool, "--measure", "100", "1" if bold else "0", s],
                                 capture_output=True, text=True, check=True).stdout
            _widths[key] = float(out.split()[0])
        else:
            _widths[key] = len(s) * (68 if bold else 60)
    return _widths[key]


def fit(s, width, maxsize, factor=None):
    """Largest size up to maxsize at which s (bold) fits in width."""
    return min(maxsize, width * 100 / width100(s))


# ---------------------------------------------------------------- glyphs
# 24 x 24 line glyphs centred on (0, 0); drawn with the caller's stroke.
GLYPHS = {
    "inicio": '<path d="M-10 1 L0 -9 L10 1"/><path d="M-7 -2 V9 H7 V-2"/><path d="M-2 9 V3 H2 V9"/>',
    "voltar": '<path d="M9 0 H-8"/><path d="M-2 -7 L-9 0 L-2 7"/>',
    "avancar": '<path d="M-9 0 H8"/><path d="M2 -7 L9 0 L2 7"/>',
    "apagar": '<path d="M-9 -6 H9"/><path d="M-3 -6 V-9 H3 V-6"/><path d="M-7 -6 L-6 9 H6 L7 -6"/><path d="M-2 -2 V5 M2 -2 V5"/>',
    "adicionar": '<path d="M0 -9 V9 M-9 0 H9"/>',
    "salvar": '<path d="M-9 -9 H6 L9 -6 V9 H-9 Z"/><path d="M-5 -9 V-3 H4 V-9"/><path d="M-5 9 V3 H5 V9"/>',
    "reconhecer": '<circle cx="-2" cy="-2" r="7"/><path d="M3 3 L9 9"/>',
    "cadastrar": '<circle cx="-3" cy="-4" r="4.5"/><path d="M-11 9 C-11 2 5 2 5 9"/><path d="M7 -5 V3 M3 -1 H11"/>',
    "cadastro": '<path d="M-9 9 L-8 3 L4 -9 L9 -4 L-3 8 Z"/><path d="M1 -6 L6 -1"/>',
    "recuperar": '<circle cx="-4" cy="0" r="5"/><path d="M1 0 H10 M7 0 V4 M4 0 V3"/>',
    "sair": '<path d="M1 -9 H-8 V9 H1"/><path d="M-2 0 H10"/><path d="M5 -5 L10 0 L5 5"/>',
    "acessar_site": '<circle cx="0" cy="0" r="9"/><ellipse cx="0" cy="0" rx="4" ry="9"/><path d="M-9 0 H9"/>',
    "entrar": '<path d="M-1 -9 H8 V9 H-1"/><path d="M-10 0 H3"/><path d="M-2 -5 L3 0 L-2 5"/>',
    "centrais": '<rect x="-10" y="-2" width="20" height="11" rx="2.5"/><path d="M-5 -2 V-9 M5 -2 V-9"/><path d="M-5 4 H-4 M0 4 H1"/>',
    "enviar": '<path d="M-10 -1 L10 -9 L3 10 L-1 2 Z"/><path d="M-1 2 L10 -9"/>',
}


def glyph(name, x, y, stroke, width=2.4, scale=1.0):
    return (f'<g transform="translate({x} {y}) scale({scale})" fill="none" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round">{GLYPHS[name]}</g>')


# ---------------------------------------------------------------- toolbar faces
TOOLS = [
    ("tool_inicio", "Início", "inicio"),
    ("tool_voltar", "Voltar", "voltar"),
    ("tool_avancar", "Avançar", "avancar"),
    ("tool_apagar", "Apagar", "apagar"),
    ("tool_adicionar", "Adicionar", "adicionar"),
    ("tool_salvar", "Salvar", "salvar"),
    ("tool_reconhecer", "Reconhecer", "reconhecer"),
    ("tool_cadastrar", "Cadastrar", "cadastrar"),
    ("tool_cadastro", "Cadastre-se", "cadastro"),
    ("tool_recuperar", "Recuperar senha", "recuperar"),
    ("tool_sair", "Sair", "sair"),
    ("tool_acessar_site", "Acessar site", "acessar_site"),
    ("tool_entrar", "Entrar", "entrar"),
    ("tool_enviar", "Enviar configurações", "enviar"),
    ("tool_centrais", "Centrais", "centrais"),
]


def tool_face(word, g):
    w, h = 160, 56
    defs = lingrad("bg", PANEL_L, PANEL) + lingrad("gl", "#FFFFFF", "#FFFFFF", True, 0.22, 0.0)
    body = [
        f'<rect x="3" y="4" width="154" height="49" rx="11" fill="{DEEP}" opacity="0.45"/>',
        f'<rect x="2" y="2" width="156" height="48" rx="11" fill="url(#bg)" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="1.5"/>',
        f'<rect x="4" y="4" width="152" height="20" rx="9" fill="url(#gl)"/>',
        f'<circle cx="27" cy="26" r="16" fill="{ACCENT}"/>',
        glyph(g, 27, 26, WIN, 2.6, 0.85),
    ]
    area_l, area_r = 50, 151
    area_x, area_w = (area_l + area_r) / 2, area_r - area_l
    size = fit(word, area_w, 16)
    if size < 14 and " " in word:
        a, b = word.split(" ", 1)
        size = min(fit(a, area_w, 14), fit(b, area_w, 14))
        body.append(text(area_x, 22.5, a, round(size, 1)))
        body.append(text(area_x, 23.5 + size + 1.5, b, round(size, 1)))
    else:
        body.append(text(area_x, 26 + size * 0.36, word, round(size, 1)))
    return svg(w, h, "\n".join(body), defs)


# ---------------------------------------------------------------- step headers
STAGES = ["Login", "Centrais", "Dispositivos", "Câmeras", "Configurações", "Conclusão"]
NAVS = [
    ("nav_login", "Login", 0),
    ("nav_cadastro", "Cadastro", 0),
    ("nav_centrais", "Centrais", 1),
    ("nav_dispositivos", "Dispositivos", 2),
    ("nav_cortinas", "Cortinas", 2),
    ("nav_iavs", "IR Blasters", 2),
    ("nav_controles", "Controles remotos", 2),
    ("nav_irs", "Botões de controle remoto", 2),
    ("nav_cameras", "Câmeras", 3),
    ("nav_configuracoes", "Configurações", 4),
    ("nav_conclusao", "Conclusão", 5),
]


def nav_header(title, current):
    w, h = 700, 110
    n = len(STAGES)
    x0, x1 = 70, 630
    xs = [x0 + i * (x1 - x0) / (n - 1) for i in range(n)]
    cy = 62
    body = [text(350, 30, title, 22)]
    # Connector: done part in accent, rest faint.
    body.append(f'<line x1="{x0}" y1="{cy}" x2="{x1}" y2="{cy}" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="3"/>')
    if current > 0:
        body.append(f'<line x1="{x0}" y1="{cy}" x2="{xs[current]}" y2="{cy}" stroke="{ACCENT}" stroke-width="3"/>')
    for i, (x, name) in enumerate(zip(xs, STAGES)):
        if i < current:
            body.append(f'<circle cx="{x}" cy="{cy}" r="10" fill="{PANEL}" stroke="{ACCENT}" stroke-width="2.5"/>')
            body.append(f'<path d="M{x-4.5} {cy} L{x-1} {cy+4} L{x+5} {cy-4}" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>')
            body.append(text(x, 97, name, 12, "#FFFFFF", "normal", extra='fill-opacity="0.8"'))
        elif i == current:
            body.append(f'<circle cx="{x}" cy="{cy}" r="17" fill="{ACCENT}" fill-opacity="0.25"/>')
            body.append(f'<circle cx="{x}" cy="{cy}" r="13" fill="{ACCENT}" stroke="#FFFFFF" stroke-width="2"/>')
            body.append(text(x, cy + 5.5, str(i + 1), 15, WIN))
            body.append(text(x, 99, name, 13, ACCENT))
        else:
            body.append(f'<circle cx="{x}" cy="{cy}" r="10" fill="{WIN}" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="2"/>')
            body.append(text(x, cy + 4.5, str(i + 1), 11, "#FFFFFF", "bold", extra='fill-opacity="0.7"'))
            body.append(text(x, 97, name, 12, "#FFFFFF", "normal", extra='fill-opacity="0.55"'))
    return svg(w, h, "\n".join(body))


# ---------------------------------------------------------------- page frames
def fundo_pagina():
    w, h = 1280, 720
    defs = (lingrad("sky", "#013356", DEEP) + radgrad("glow", "#0B6F93", "#0B6F93", 0.45, 0.0)
            + lingrad("band", PANEL, PANEL, True, 0.0, 0.35))
    body = [
        f'<rect width="{w}" height="{h}" fill="url(#sky)"/>',
        f'<ellipse cx="640" cy="330" rx="760" ry="420" fill="url(#glow)"/>',
        # soft waves at the bottom
        f'<path d="M0 560 C250 500 420 610 700 560 C950 515 1100 590 1280 540 V720 H0 Z" fill="url(#band)"/>',
        f'<path d="M0 620 C260 580 480 660 760 615 C1000 580 1150 640 1280 610 V720 H0 Z" fill="{PANEL}" fill-opacity="0.18"/>',
        f'<path d="M0 560 C250 500 420 610 700 560 C950 515 1100 590 1280 540" fill="none" stroke="{ACCENT}" stroke-opacity="0.18" stroke-width="2"/>',
    ]
    # faint grid of dots
    dots = []
    for y in range(40, 520, 48):
        for x in range(40, 1280, 48):
            dots.append(f'<circle cx="{x}" cy="{y}" r="1.3"/>')
    body.append(f'<g fill="#FFFFFF" fill-opacity="0.05">{"".join(dots)}</g>')
    return svg(w, h, "\n".join(body), defs)


def topo():
    w, h = 1280, 61
    defs = lingrad("t", "#04476A", WIN)
    body = [f'<rect width="{w}" height="{h}" fill="url(#t)"/>',
            f'<rect y="0" width="{w}" height="1" fill="#FFFFFF" fill-opacity="0.15"/>',
            f'<rect y="58" width="{w}" height="3" fill="{ACCENT}"/>']
    return svg(w, h, "\n".join(body), defs)


def orvik_mark(x, y, s, roof=ACCENT, body="#FFFFFF"):
    """The product's mark: a ring with a roof line over it."""
    return (f'<g transform="translate({x} {y}) scale({s})" fill="none" stroke-linecap="round" stroke-linejoin="round">'
            f'<circle cx="0" cy="4" r="13" stroke="{body}" stroke-width="5"/>'
            f'<path d="M-19 -6 L0 -21 L19 -6" stroke="{roof}" stroke-width="5"/>'
            f'<circle cx="0" cy="4" r="3.5" fill="{roof}" stroke="none"/></g>')


def logo_orvik():
    w, h = 200, 53
    body = [orvik_mark(30, 28, 0.95), text(62, 38, "Orvik", 31, "#FFFFFF", "bold", "start", 'letter-spacing="1"')]
    return svg(w, h, "\n".join(body))


def velantra_mark(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="none" stroke-linecap="round" stroke-linejoin="round">'
            f'<path d="M-12 -8 L0 10 L12 -8" stroke="#FFFFFF" stroke-width="4"/>'
            f'<path d="M-5 -10 C-2 -4 2 -4 5 -10" stroke="{SKY}" stroke-width="3"/></g>')


def logo_velantra():
    w, h = 105, 53
    body = [velantra_mark(52, 16, 0.9), text(52, 44, "Velantra", 17, "#FFFFFF", "bold", "middle", 'letter-spacing="0.5"')]
    return svg(w, h, "\n".join(body))


def splash():
    w, h = 646, 488
    defs = lingrad("c", "#04507A", WIN) + radgrad("g", "#1592BE", "#1592BE", 0.55, 0.0)
    body = [
        f'<rect width="{w}" height="{h}" fill="#000000"/>',
        f'<rect x="23" y="24" width="600" height="440" rx="28" fill="url(#c)" stroke="#FFFFFF" stroke-width="3"/>',
        f'<ellipse cx="323" cy="190" rx="230" ry="150" fill="url(#g)"/>',
        orvik_mark(323, 170, 3.4),
        text(323, 305, "Orvik", 64, "#FFFFFF", "bold", "middle", 'letter-spacing="3"'),
        text(323, 343, "Software de Configuração", 22, SKY, "normal"),
        f'<rect x="203" y="372" width="240" height="3" rx="1.5" fill="{ACCENT}"/>',
        velantra_mark(283, 418, 0.75),
        text(300, 426, "Velantra", 16, "#FFFFFF", "bold", "start"),
    ]
    return svg(w, h, "\n".join(body), defs)


def moldura_carrossel():
    w, h = 576, 168
    defs = lingrad("f", DEEP, WIN, True, 0.55, 0.35)
    body = [
        f'<rect x="1.5" y="1.5" width="573" height="165" rx="16" fill="url(#f)" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="2"/>',
        f'<rect x="5" y="5" width="566" height="158" rx="13" fill="none" stroke="{PANEL_L}" stroke-opacity="0.5" stroke-width="1"/>',
        f'<path d="M40 166 H536" stroke="{ACCENT}" stroke-opacity="0.7" stroke-width="2"/>',
    ]
    return svg(w, h, "\n".join(body), defs)


def envio_conclusao():
    w, h = 551, 153
    defs = lingrad("f", PANEL, PANEL_D)
    body = [
        f'<rect x="1.5" y="1.5" width="548" height="150" rx="18" fill="url(#f)" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="2"/>',
        f'<g opacity="0.13">{glyph("enviar", 470, 76, "#FFFFFF", 2.2, 4.2)}</g>',
        f'<g opacity="0.10">{orvik_mark(70, 80, 2.0)}</g>',
        f'<rect x="140" y="138" width="271" height="4" rx="2" fill="{ACCENT}"/>',
    ]
    return svg(w, h, "\n".join(body), defs)


def slot(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="#FFFFFF" fill-opacity="0.92" '
            f'stroke="{SKY}" stroke-width="1.5"/>')


def fundo_login():
    w, h = 420, 260
    defs = lingrad("f", PANEL, PANEL_D)
    body = [
        f'<rect x="1.5" y="1.5" width="417" height="257" rx="18" fill="url(#f)" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="2"/>',
        text(40, 50, "Usuário", 15, "#FFFFFF", "bold", "start"),
        slot(40, 60, 340, 30),
        text(40, 126, "Senha", 15, "#FFFFFF", "bold", "start"),
        slot(40, 136, 340, 30),
        f'<rect x="40" y="244" width="340" height="3" rx="1.5" fill="{ACCENT}"/>',
    ]
    return svg(w, h, "\n".join(body), defs)


# Registration grid: 4 columns of 200 px at x = 16, 232, 448, 664; rows at
# label y = 16 + 60 r, box y = label y + 22, box height 26.
CAD_COLS = [16, 232, 448, 664]
CAD_ROW = lambda r: 16 + 60 * r
CADASTRO = [
    # label, row, col, span
    ("Nome de cadastro", 0, 0, 1), ("Endereço", 0, 1, 2), ("Número", 0, 3, 1),
    ("Usuário", 1, 0, 1), ("Complemento", 1, 1, 1), ("Bairro", 1, 2, 1), ("CEP", 1, 3, 1),
    ("Senha", 2, 0, 1), ("Confirmar senha", 2, 1, 1), ("Cidade", 2, 2, 1), ("UF", 2, 3, 1),
    ("E-mail", 3, 0, 2),
]


def fundo_cadastro():
    w, h = 880, 260
    defs = lingrad("f", PANEL, PANEL_D)
    body = [f'<rect x="1.5" y="1.5" width="877" height="257" rx="18" fill="url(#f)" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="2"/>']
    for label, r, c, span in CADASTRO:
        x, y = CAD_COLS[c], CAD_ROW(r)
        bw = 200 * span + 16 * (span - 1)
        body.append(text(x + 2, y + 15, label, 13, "#FFFFFF", "bold", "start"))
        body.append(slot(x, y + 22, bw, 26))
    return svg(w, h, "\n".join(body), defs)


# ---------------------------------------------------------------- tile decorations
def card(w, h, rx, gid="cg"):
    return (f'<rect x="1" y="1" width="{w-2}" height="{h-2}" rx="{rx}" fill="url(#{gid})" '
            f'stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="1.5"/>')


def stripes(w, h, step=7, opacity=0.05):
    lines = "".join(f'<line x1="{x}" y1="0" x2="{x - h}" y2="{h}"/>' for x in range(0, w + h, step))
    return f'<g stroke="#FFFFFF" stroke-opacity="{opacity}" stroke-width="1">{lines}</g>'


def icone_fundo_textura():
    w, h = 162, 147
    defs = lingrad("cg", PANEL_L, PANEL_D)
    body = [card(w, h, 14), f'<g>{stripes(w - 20, h - 20)}</g>',
            f'<rect x="8" y="12" width="146" height="90" rx="10" fill="{WIN}" fill-opacity="0.18"/>']
    # stripes drawn in a box shifted into the card
    body[1] = f'<g transform="translate(10 10)">{stripes(w - 20, h - 20)}</g>'
    return svg(w, h, "\n".join(body), defs)


def ir_panel_back():
    w, h = 179, 218
    defs = lingrad("cg", PANEL_L, PANEL_D)
    body = [card(w, h, 14), f'<g transform="translate(10 10)">{stripes(w - 20, 90)}</g>',
            f'<rect x="8" y="14" width="163" height="88" rx="10" fill="{WIN}" fill-opacity="0.2"/>',
            f'<path d="M14 139 H165" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="1"/>']
    return svg(w, h, "\n".join(body), defs)


def round_badge(fill, inner):
    return svg(33, 33, f'<circle cx="16.5" cy="16.5" r="13.5" fill="{fill}" stroke="#FFFFFF" stroke-width="2"/>{inner}')


def icon_verify():
    return round_badge(OK_G, '<path d="M10 17 L14.5 21.5 L23 12" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')


def icon_exclude():
    return round_badge(BAD_R, '<path d="M11.5 11.5 L21.5 21.5 M21.5 11.5 L11.5 21.5" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')


def save_badge():
    return round_badge(ACCENT, glyph("salvar", 16.5, 16.5, WIN, 2.2, 0.62))


def arrows_badge():
    """Address badge of a curtain motor: a round tag (the number goes on it)
    with the motor's up/down arrows beside it."""
    a = f'fill="none" stroke="{ACCENT}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'
    # Everything stays clear of the tile's rounded corner (radius 14) under
    # the badge's top-left: the arrows start below it, 3 px from the edge.
    body = (f'<circle cx="18.5" cy="14.5" r="10" fill="{PANEL_D}" stroke="{ACCENT}" stroke-width="2"/>'
            f'<path d="M4.3 17 L6 14.8 L7.7 17" {a}/><path d="M4.3 27.5 L6 29.7 L7.7 27.5" {a}/>'
            f'<path d="M6 15.3 V29.2" {a} stroke-width="1.4"/>')
    return svg(33, 33, body)


def seta(direction, w, h):
    cx, cy = w / 2, h / 2
    hw, hh = w * 0.32, h * 0.36
    if direction == "l":
        pts = f"{cx+hw},{cy-hh} {cx-hw},{cy} {cx+hw},{cy+hh}"
    else:
        pts = f"{cx-hw},{cy-hh} {cx+hw},{cy} {cx-hw},{cy+hh}"
    return svg(w, h, f'<polygon points="{pts}" fill="{GREY}" stroke="{GREY}" stroke-width="3" stroke-linejoin="round"/>')


def pill(w, h, label, g=None, fill1=PANEL_L, fill2=PANEL, text_fill="#FFFFFF", size=13):
    defs = lingrad("p", fill1, fill2)
    r = h / 2
    body = [f'<rect x="1" y="1" width="{w-2}" height="{h-2}" rx="{r-1}" fill="url(#p)" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="1.3"/>']
    if g:
        body.append(f'<circle cx="{r}" cy="{r}" r="{r-4}" fill="{ACCENT}"/>')
        body.append(glyph(g, r, r, WIN, 2.4, (r - 4) / 12.5))
        tx = r * 2 + (w - r * 2) / 2 - 2
        size = min(size, fit(label, w - 2 * r - 8, size))
    else:
        tx = w / 2
    body.append(text(tx, h / 2 + size * 0.36, label, round(size, 1), text_fill))
    return svg(w, h, "\n".join(body), defs)


GLYPHS["ir"] = '<path d="M-9 -4 H-1 V6 H-9 Z"/><path d="M3 -6 C6 -3 6 3 3 6"/><path d="M7 -9 C12 -4 12 4 7 9"/>'
GLYPHS["banco"] = '<ellipse cx="0" cy="-6" rx="8" ry="3"/><path d="M-8 -6 V6 C-8 10 8 10 8 6 V-6"/><path d="M-8 0 C-8 4 8 4 8 0"/>'


# One label size for the three curtain buttons: the largest at which the
# longest word fits the narrow (40 px) buttons inside their rounded edge.
CURTAIN_LABEL = round(fit("Fechar", 34, 11), 1)


def curtain_button(w, h, kind):
    defs = lingrad("p", PANEL_L, PANEL)
    body = [f'<rect x="1" y="1" width="{w-2}" height="{h-2}" rx="9" fill="url(#p)" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="1.3"/>']
    cx = w / 2
    st = 'fill="none" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"'
    if kind == "abre":
        body.append(f'<path d="M{cx-11} 10 V34 M{cx-7} 10 C{cx-9} 18 {cx-5} 26 {cx-7} 34" {st}/>')
        body.append(f'<path d="M{cx+7} 22 H{cx-3} M{cx+1} 18 L{cx-3} 22 L{cx+1} 26" fill="none" stroke="{ACCENT}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>')
        body.append(text(cx, 51, "Abrir", CURTAIN_LABEL))
    elif kind == "fecha":
        body.append(f'<path d="M{cx+11} 10 V34 M{cx+7} 10 C{cx+9} 18 {cx+5} 26 {cx+7} 34" {st}/>')
        body.append(f'<path d="M{cx-7} 22 H{cx+3} M{cx-1} 18 L{cx+3} 22 L{cx-1} 26" fill="none" stroke="{ACCENT}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>')
        body.append(text(cx, 51, "Fechar", CURTAIN_LABEL))
    else:
        body.append(f'<rect x="{cx-9}" y="13" width="18" height="18" rx="3" fill="{ACCENT}"/>')
        body.append(text(cx, 51, "Parar", CURTAIN_LABEL))
    return svg(w, h, "\n".join(body), defs)


# ---------------------------------------------------------------- dialog pictures
def dlg_button(label, w=114, h=33):
    defs = lingrad("p", "#C4ECFB", SKY_D)
    body = [f'<rect x="1" y="2" width="{w-2}" height="{h-3}" rx="{(h-3)/2}" fill="{DEEP}" opacity="0.35"/>',
            f'<rect x="1" y="1" width="{w-2}" height="{h-3}" rx="{(h-3)/2}" fill="url(#p)" stroke="#FFFFFF" stroke-width="1.3"/>',
            text(w / 2, h / 2 + 4.5, label, min(14, fit(label, w - 20, 14)), WIN)]
    return svg(w, h, "\n".join(body), defs)


def about_frame(k):
    """Waiting animation: a central sending waves, one more arc lit per frame."""
    body = [f'<circle cx="128" cy="128" r="84" fill="{WIN}" fill-opacity="0.25"/>']
    # the box
    body.append(f'<rect x="98" y="128" width="60" height="40" rx="8" fill="none" stroke="#FFFFFF" stroke-width="5"/>')
    body.append(f'<circle cx="113" cy="148" r="4" fill="{ACCENT}"/><circle cx="128" cy="148" r="4" fill="#FFFFFF"/>'
                f'<circle cx="143" cy="148" r="4" fill="#FFFFFF" fill-opacity="0.5"/>')
    for i, r in enumerate((22, 40, 58)):
        lit = i <= k
        col = ACCENT if i == k else "#FFFFFF"
        op = 1.0 if lit else 0.22
        body.append(f'<path d="M{128 - r * 0.8} {118 - r * 0.6 + 6} A{r} {r} 0 0 1 {128 + r * 0.8} {118 - r * 0.6 + 6}" '
                    f'fill="none" stroke="{col}" stroke-opacity="{op}" stroke-width="6" stroke-linecap="round"/>')
    return svg(256, 256, "\n".join(body))


LINE = 'fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"'
THIN = 'fill="none" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"'


def hand(x, y, angle, s=1.0):
    """A pointing hand, finger tip at (x, y), pointing along -y rotated by angle."""
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({s})" {LINE}>'
            f'<path d="M-7 0 C-7 -6 7 -6 7 0 V48"/>'           # index finger
            f'<path d="M7 30 C7 24 21 24 21 30 V52"/>'          # middle finger
            f'<path d="M21 36 C21 31 33 31 33 36 V58"/>'        # ring finger
            f'<path d="M-7 48 L-20 36 C-26 31 -33 37 -29 43 L-8 78"/>'  # thumb
            f'<path d="M33 58 C33 74 26 86 14 92 H-2 C-6 88 -8 84 -8 78"/>'
            f'<path d="M-4 98 H22"/></g>')


def waitdev_iav():
    body = [
        # television
        f'<rect x="30" y="70" width="160" height="110" rx="8" {LINE}/>',
        f'<path d="M90 180 L80 206 M130 180 L140 206 M66 206 H154" {LINE}/>',
        # ir blaster puck
        f'<path d="M215 206 C215 186 309 186 309 206 V216 C309 224 215 224 215 216 Z" {LINE}/>',
        f'<ellipse cx="262" cy="196" rx="14" ry="4" fill="{ACCENT}" stroke="none"/>',
        # waves towards the TV
        f'<path d="M222 150 C212 140 212 126 222 116" {THIN} stroke-opacity="0.8"/>',
        f'<path d="M208 160 C192 144 192 122 208 106" {THIN} stroke-opacity="0.5"/>',
        hand(262, 190, 180, 1.0),
        f'<path d="M30 330 H320" {THIN} stroke-opacity="0.4"/>',
    ]
    return svg(350, 347, "\n".join(body))


def waitdev_keypad():
    body = [f'<rect x="95" y="30" width="160" height="200" rx="14" {LINE}/>']
    for r in range(3):
        for c in range(2):
            x, y = 118 + c * 66, 52 + r * 58
            fill = f'fill="{ACCENT}" fill-opacity="0.9"' if (r, c) == (1, 1) else 'fill="none"'
            body.append(f'<rect x="{x}" y="{y}" width="48" height="40" rx="7" {fill} stroke="#FFFFFF" stroke-width="4"/>')
    body.append(hand(208, 132, -8, 1.15))
    body.append(f'<path d="M30 330 H320" {THIN} stroke-opacity="0.4"/>')
    return svg(350, 347, "\n".join(body))


def waitdev_plug():
    body = [
        # wall socket plate
        f'<rect x="40" y="60" width="150" height="150" rx="18" {LINE}/>',
        f'<circle cx="115" cy="135" r="46" {THIN}/>',
        f'<circle cx="98" cy="135" r="7" fill="#FFFFFF"/><circle cx="132" cy="135" r="7" fill="#FFFFFF"/>',
        # module with pins
        f'<rect x="210" y="100" width="86" height="70" rx="10" {LINE}/>',
        f'<path d="M210 122 H190 M210 148 H190" {LINE}/>',
        f'<circle cx="276" cy="118" r="5" fill="{ACCENT}"/>',
        f'<path d="M168 135 H186" stroke="{ACCENT}" stroke-width="4" stroke-linecap="round" stroke-dasharray="4 6"/>',
        # hand holding the module from below
        f'<path d="M232 170 C230 196 238 214 252 222 L286 232 C302 236 312 226 310 210 L300 170" {LINE}/>',
        f'<path d="M246 170 V192 M266 170 V196 M284 170 V194" {THIN}/>',
        f'<path d="M30 330 H320" {THIN} stroke-opacity="0.4"/>',
    ]
    return svg(350, 347, "\n".join(body))


def remote(x, y, angle):
    return (f'<g transform="translate({x} {y}) rotate({angle})" {LINE}>'
            f'<rect x="-22" y="-60" width="44" height="120" rx="14"/>'
            f'<circle cx="0" cy="-36" r="7" fill="{ACCENT}" stroke="none"/>'
            f'<path d="M-9 -14 H9 M-9 2 H9 M-9 18 H9 M-9 34 H9" stroke-width="4"/></g>')


def ir_aprender(end):
    """Learning an IR code: the remote aimed at the blaster; first its key is
    pressed, then the blaster receives the signal."""
    import math
    bx, by = 272, 186  # blaster centre
    body = [
        remote(88, 150, 90),
        f'<path d="M232 190 C232 170 312 170 312 190 V200 C312 208 232 208 232 200 Z" {LINE}/>',
        f'<ellipse cx="{bx}" cy="180" rx="13" ry="4" fill="{ACCENT if end else "#FFFFFF"}" stroke="none" fill-opacity="{1 if end else 0.35}"/>',
    ]
    if end:
        cx, cy = 152, 150
        for i, r in enumerate((18, 36, 54)):
            a0, a1 = math.radians(-38), math.radians(38)
            x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
            x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
            col = ACCENT if i == 2 else "#FFFFFF"
            body.append(f'<path d="M{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f}" fill="none" stroke="{col}" stroke-width="5" stroke-linecap="round"/>')
        body.append(f'<path d="M256 138 L268 150 L292 122" fill="none" stroke="{OK_G}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    else:
        # the key being pressed: rings around it
        kx, ky = 124, 150
        body.append(f'<circle cx="{kx}" cy="{ky}" r="15" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.8"/>')
        body.append(f'<circle cx="{kx}" cy="{ky}" r="24" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-opacity="0.4"/>')
        body.append(f'<path d="M162 158 L226 178" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round" stroke-dasharray="6 10"/>')
    return svg(320, 240, '<g transform="translate(0 -36)">' + "\n".join(body) + '</g>')


def app_icon():
    defs = lingrad("b", PANEL_L, WIN)
    body = [f'<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#b)" stroke="#FFFFFF" stroke-width="6"/>',
            orvik_mark(128, 140, 5.0)]
    return svg(256, 256, "\n".join(body), defs)


# ---------------------------------------------------------------- icon catalogue
# 76 x 79 canvas, white line drawings (stroke 3.5) with amber details.
S = 'fill="none" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"'
SA = f'fill="none" stroke="{ACCENT}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"'
FA = f'fill="{ACCENT}" stroke="none"'
FW = 'fill="#FFFFFF" stroke="none"'


def icon(body, scale=1.0):
    if scale != 1.0:
        body = f'<g transform="translate(38 40) scale({scale}) translate(-38 -40)">{body}</g>'
    return svg(76, 79, body)


def module(inner):
    """A rail module: box with a top label strip, inner glyph at (38, 46)."""
    return icon(f'<rect x="12" y="10" width="52" height="60" rx="8" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                f'<path d="M12 22 H64" {S} stroke-width="2.5"/>'
                f'<circle cx="20" cy="16" r="2.2" {FA}/><circle cx="28" cy="16" r="2.2" {FW} fill-opacity="0.6"/>'
                + inner)


def remote_button(inner):
    return icon(f'<circle cx="38" cy="40" r="30" fill="{PANEL_D}" fill-opacity="0.75" stroke="#FFFFFF" stroke-width="3"/>'
                f'<circle cx="38" cy="40" r="24" fill="none" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="1.5"/>'
                + inner)


def plus_minus(cx, cy, plus, r=7):
    p = f'<path d="M{cx-r} {cy} H{cx+r}" {SA}/>'
    if plus:
        p += f'<path d="M{cx} {cy-r} V{cy+r}" {SA}/>'
    return p


def central_icon(compact=False):
    if compact:
        return icon(f'<rect x="16" y="24" width="44" height="40" rx="8" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                    f'<path d="M38 24 V14" {S}/><circle cx="38" cy="11" r="3" {FA}/>'
                    f'<circle cx="28" cy="52" r="3" {FA}/><circle cx="38" cy="52" r="3" {FW}/><circle cx="48" cy="52" r="3" {FW} fill-opacity="0.5"/>'
                    f'<path d="M26 36 H50" {S} stroke-width="2.5"/>')
    return icon(f'<rect x="8" y="30" width="60" height="38" rx="8" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                f'<path d="M22 30 V14 M54 30 V14" {S}/>'
                f'<path d="M30 16 C34 11 42 11 46 16" {SA} stroke-width="3"/>'
                f'<path d="M25 9 C32 2 44 2 51 9" {SA} stroke-width="3" stroke-opacity="0.6"/>'
                f'<circle cx="20" cy="55" r="3.2" {FA}/><circle cx="31" cy="55" r="3.2" {FW}/><circle cx="42" cy="55" r="3.2" {FW} fill-opacity="0.5"/>'
                f'<path d="M50 44 H60 M50 52 H60" {S} stroke-width="2.5"/>')


def blaster_icon():
    return icon(f'<path d="M10 56 C10 40 66 40 66 56 V62 C66 68 10 68 10 62 Z" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                f'<ellipse cx="38" cy="48" rx="10" ry="3" {FA}/>'
                f'<path d="M28 32 C32 27 44 27 48 32" {S}/>'
                f'<path d="M21 24 C29 14 47 14 55 24" {S} stroke-opacity="0.7"/>'
                f'<path d="M14 16 C26 2 50 2 62 16" {SA} stroke-opacity="0.8"/>')


def icons_catalogue():
    I = {}
    I["central"] = central_icon()
    I["central_compacta"] = central_icon(True)
    I["blaster"] = blaster_icon()
    I["dev_ir_blaster"] = module(f'<circle cx="38" cy="50" r="5" {FA}/><path d="M28 40 C32 35 44 35 48 40" {S} stroke-width="3"/>'
                                 f'<path d="M23 33 C30 26 46 26 53 33" {S} stroke-width="3" stroke-opacity="0.6"/>')
    I["dev_cortinas"] = module(f'<path d="M22 30 H54" {S} stroke-width="3"/><path d="M25 30 C22 42 28 52 24 62 M51 30 C54 42 48 52 52 62" {S} stroke-width="3"/>'
                               f'<path d="M33 46 H43 M36 42 L32 46 L36 50 M40 42 L44 46 L40 50" {SA} stroke-width="2.5"/>')
    I["dev_localizador"] = module(f'<path d="M38 64 C30 54 26 48 26 42 A12 12 0 0 1 50 42 C50 48 46 54 38 64 Z" {S} stroke-width="3"/><circle cx="38" cy="42" r="4" {FA}/>')
    I["dev_reles"] = module(f'<path d="M22 58 H30 L44 36 M44 44 V36 M48 58 H54" {S} stroke-width="3"/><circle cx="30" cy="58" r="2.5" {FA}/><circle cx="48" cy="58" r="2.5" {FA}/>'
                            f'<path d="M22 34 H32" {SA} stroke-width="2.5"/>')
    I["dev_dimmer"] = module(f'<circle cx="38" cy="46" r="13" {S} stroke-width="3"/><path d="M38 46 L45 37" {SA}/>'
                             f'<path d="M27 62 H49" {S} stroke-width="2.5" stroke-opacity="0.6"/>')
    I["dev_keypad"] = icon(f'<rect x="14" y="8" width="48" height="64" rx="8" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                           + "".join(f'<rect x="{21 + c * 19}" y="{16 + r * 18}" width="15" height="12" rx="3" '
                                     + (f'{FA}' if (r, c) == (0, 0) else 'fill="none" stroke="#FFFFFF" stroke-width="2.5"') + '/>'
                                     for r in range(3) for c in range(2)))
    I["dev_acesso"] = icon(f'<rect x="14" y="8" width="48" height="64" rx="8" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                           f'<rect x="26" y="36" width="24" height="18" rx="3" {S} stroke-width="3"/>'
                           f'<path d="M30 36 V30 A8 8 0 0 1 46 30 V36" {S} stroke-width="3"/><circle cx="38" cy="45" r="3" {FA}/>'
                           f'<circle cx="24" cy="64" r="2" {FW}/><circle cx="38" cy="64" r="2" {FW}/><circle cx="52" cy="64" r="2" {FW}/>'
                           f'<path d="M22 18 H54" {S} stroke-width="2.5" stroke-opacity="0.6"/>')
    I["dev_medidor"] = module(f'<path d="M24 54 A14 14 0 0 1 52 54" {S} stroke-width="3"/><path d="M38 54 L46 42" {SA}/><circle cx="38" cy="54" r="3" {FA}/>')
    # controls
    I["ctl_tv"] = icon(f'<rect x="6" y="14" width="64" height="42" rx="5" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                       f'<path d="M30 56 L26 66 M46 56 L50 66 M20 66 H56" {S}/>'
                       f'<path d="M16 24 L28 24" {SA} stroke-width="3"/>')
    I["ctl_ar"] = icon(f'<rect x="6" y="14" width="64" height="30" rx="6" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                       f'<path d="M14 36 H62" {S} stroke-width="2.5"/><circle cx="60" cy="23" r="2.5" {FA}/>'
                       f'<path d="M24 50 C20 56 28 60 24 68 M38 50 C34 56 42 60 38 68 M52 50 C48 56 56 60 52 68" {SA} stroke-width="3"/>')
    I["ctl_som"] = icon(f'<rect x="18" y="6" width="40" height="66" rx="7" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                        f'<circle cx="38" cy="48" r="13" {S} stroke-width="3"/><circle cx="38" cy="48" r="4" {FA}/>'
                        f'<circle cx="38" cy="20" r="6" {S} stroke-width="3"/>')
    I["ctl_receptor"] = icon(f'<rect x="6" y="28" width="64" height="28" rx="5" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                             f'<path d="M14 62 V56 M62 62 V56" {S}/><circle cx="58" cy="42" r="3" {FA}/>'
                             f'<path d="M14 42 H40" {S} stroke-width="2.5"/>'
                             f'<path d="M30 20 L38 10 L46 20" {SA} stroke-width="3"/>')
    # loads
    I["carga_lampada"] = icon(f'<path d="M27 50 C27 42 18 38 18 27 A20 20 0 0 1 58 27 C58 38 49 42 49 50 Z" fill="{ACCENT}" fill-opacity="0.25" {S}/>'
                              f'<path d="M29 58 H47 M31 65 H45" {S}/><path d="M33 48 V38 C33 32 43 32 43 38 V48" {SA} stroke-width="2.5"/>')
    I["carga_tomada"] = icon(f'<rect x="12" y="12" width="52" height="56" rx="10" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                             f'<circle cx="38" cy="40" r="17" {S} stroke-width="3"/>'
                             f'<circle cx="31" cy="40" r="3.5" {FW}/><circle cx="45" cy="40" r="3.5" {FW}/><circle cx="38" cy="50" r="2.5" {FA}/>')
    blade = f'<path d="M38 36 C34 22 40 10 48 12 C54 14 50 28 38 36 Z" fill="#FFFFFF" fill-opacity="0.15" {S} stroke-width="3"/>'
    I["carga_ventilador"] = icon(f'<g>{blade}</g><g transform="rotate(120 38 36)">{blade}</g><g transform="rotate(240 38 36)">{blade}</g>'
                                 f'<circle cx="38" cy="36" r="4" {FA}/><path d="M38 40 V68 M28 70 H48" {S}/>')
    I["mon_energia"] = icon(f'<circle cx="38" cy="40" r="29" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                            f'<path d="M42 16 L28 44 H38 L34 64 L50 34 H40 Z" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="2" stroke-linejoin="round"/>')
    # rooms
    I["amb_sala"] = icon(f'<path d="M14 44 V34 C14 30 18 28 22 28 H54 C58 28 62 30 62 34 V44" {S}/>'
                         f'<path d="M8 48 C8 42 16 42 16 48 V54 H60 V48 C60 42 68 42 68 48 V60 H8 Z" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                         f'<path d="M14 60 V66 M62 60 V66" {S}/><path d="M24 46 H52" {SA} stroke-width="3"/>', 1.12)
    I["amb_quarto"] = icon(f'<path d="M10 20 V64 M66 46 V64 M10 56 H66" {S}/>'
                           f'<path d="M10 46 H66 V56" {S}/><rect x="14" y="34" width="16" height="10" rx="4" {SA} stroke-width="3"/>'
                           f'<path d="M32 44 V38 C32 36 34 34 36 34 H60 C63 34 66 37 66 40 V46" {S}/>', 1.12)
    # scenes
    I["cena_geral"] = icon(f'<path d="M38 10 L46 28 L65 30 L51 43 L55 62 L38 52 L21 62 L25 43 L11 30 L30 28 Z" fill="{ACCENT}" fill-opacity="0.3" {S}/>'
                           f'<circle cx="38" cy="38" r="4" {FA}/>')
    I["cena_cinema"] = icon(f'<rect x="10" y="30" width="56" height="38" rx="5" fill="{PANEL_D}" fill-opacity="0.6" {S}/>'
                            f'<path d="M10 30 L62 16 L64 24 L12 38" {S}/><path d="M24 26 L30 20 M38 22 L44 16 M52 18 L56 14" {SA} stroke-width="3"/>'
                            f'<path d="M32 42 V58 L46 50 Z" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="2" stroke-linejoin="round"/>')
    # remote-control buttons
    I["btn_power"] = remote_button(f'<path d="M30 31 A13 13 0 1 0 46 31" {SA}/><path d="M38 24 V40" {S}/>')
    I["btn_vol_mais"] = remote_button(f'<path d="M20 35 H27 L35 28 V52 L27 45 H20 Z" {S} stroke-width="3"/>' + plus_minus(49, 40, True, 6))
    I["btn_vol_menos"] = remote_button(f'<path d="M20 35 H27 L35 28 V52 L27 45 H20 Z" {S} stroke-width="3"/>' + plus_minus(49, 40, False, 6))
    I["btn_canal_mais"] = remote_button(text(31, 47, "CH", 17, "#FFFFFF") + plus_minus(52, 40, True, 5))
    I["btn_canal_menos"] = remote_button(text(31, 47, "CH", 17, "#FFFFFF") + plus_minus(52, 40, False, 5))
    I["btn_mudo"] = remote_button(f'<path d="M18 35 H25 L33 28 V52 L25 45 H18 Z" {S} stroke-width="3"/><path d="M41 34 L53 46 M53 34 L41 46" {SA}/>')
    arrow = f'<path d="M38 50 V30 M29 38 L38 29 L47 38" {SA} stroke-width="4"/>'
    I["btn_cima"] = remote_button(arrow)
    I["btn_baixo"] = remote_button(f'<g transform="rotate(180 38 40)">{arrow}</g>')
    I["btn_esquerda"] = remote_button(f'<g transform="rotate(-90 38 40)">{arrow}</g>')
    I["btn_direita"] = remote_button(f'<g transform="rotate(90 38 40)">{arrow}</g>')
    I["btn_ok"] = remote_button(f'<circle cx="38" cy="40" r="16" fill="{ACCENT}"/>' + text(38, 46, "OK", 15, WIN))
    I["btn_menu"] = remote_button(f'<path d="M26 31 H50 M26 40 H50 M26 49 H50" {S}/><circle cx="26" cy="31" r="0.5" {SA}/>')
    I["btn_voltar"] = remote_button(f'<path d="M30 30 L22 38 L30 46" {SA}/><path d="M22 38 H44 C50 38 54 42 54 47 C54 52 50 55 44 55 H36" {S}/>')
    I["btn_entrada"] = remote_button(f'<rect x="22" y="28" width="32" height="22" rx="3" {S} stroke-width="3"/><path d="M32 39 H44 M40 35 L44 39 L40 43" {SA} stroke-width="3"/>'
                                     f'<path d="M32 55 H44" {S} stroke-width="3"/>')
    I["btn_play"] = remote_button(f'<path d="M32 27 V53 L53 40 Z" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="3" stroke-linejoin="round"/>')
    I["btn_pausa"] = remote_button(f'<rect x="27" y="28" width="8" height="24" rx="2" {FA}/><rect x="41" y="28" width="8" height="24" rx="2" {FA}/>')
    I["btn_parar"] = remote_button(f'<rect x="27" y="29" width="22" height="22" rx="3" {FA}/>')
    thermo = (f'<path d="M30 22 A5 5 0 0 1 40 22 V42 A9 9 0 1 1 30 42 Z" {S} stroke-width="3"/>'
              f'<circle cx="35" cy="49" r="4" {FA}/><path d="M35 45 V30" {SA} stroke-width="3"/>')
    I["btn_temp_mais"] = remote_button(thermo + plus_minus(52, 32, True, 5))
    I["btn_temp_menos"] = remote_button(thermo + plus_minus(52, 32, False, 5))
    I["btn_modo"] = remote_button(f'<path d="M50 32 A14 14 0 0 0 25 34" {S}/><path d="M25 26 V34 H33" {S}/>'
                                  f'<path d="M26 48 A14 14 0 0 0 51 46" {SA}/><path d="M51 54 V46 H43" {SA}/>')
    I["btn_numeros"] = remote_button("".join(
        f'<circle cx="{28 + c * 10}" cy="{30 + r * 10}" r="3" {(FA if (r, c) == (1, 1) else FW)}/>' for r in range(3) for c in range(3)))
    I["btn_generico"] = remote_button(f'<circle cx="38" cy="40" r="11" {S}/><circle cx="38" cy="40" r="4" {FA}/>')
    # curtains
    rod = f'<path d="M8 12 H68" {S}/><circle cx="8" cy="12" r="3" {FA}/><circle cx="68" cy="12" r="3" {FA}/>'
    I["cortina_sala"] = icon(rod + f'<path d="M12 14 C12 32 8 52 14 70 H30 C26 52 30 32 26 14 Z" fill="#FFFFFF" fill-opacity="0.15" {S} stroke-width="3"/>'
                             f'<path d="M64 14 C64 32 68 52 62 70 H46 C50 52 46 32 50 14 Z" fill="#FFFFFF" fill-opacity="0.15" {S} stroke-width="3"/>'
                             f'<path d="M18 20 C17 36 16 52 19 66 M57 20 C58 36 59 52 56 66" {S} stroke-width="2" stroke-opacity="0.5"/>')
    I["cortina_persiana"] = icon(rod + "".join(f'<rect x="14" y="{18 + i * 9}" width="48" height="5" rx="2" fill="#FFFFFF" fill-opacity="0.2" stroke="#FFFFFF" stroke-width="2.5"/>'
                                               for i in range(5))
                                 + f'<path d="M62 16 V66" {SA} stroke-width="2"/><circle cx="62" cy="68" r="2.5" {FA}/>')
    I["cortina_blackout"] = icon(rod + f'<path d="M12 14 H64 V64 C56 70 48 62 38 68 C28 74 20 62 12 68 Z" fill="{DEEP}" fill-opacity="0.85" {S} stroke-width="3"/>'
                                 f'<circle cx="50" cy="34" r="7" {SA} stroke-width="3"/><circle cx="53" cy="31" r="5" fill="{DEEP}" stroke="none"/>')
    I["cortina_toldo"] = icon(f'<path d="M8 20 H68" {S}/><path d="M10 20 L4 42 H72 L66 20" fill="#FFFFFF" fill-opacity="0.12" {S} stroke-width="3"/>'
                              f'<path d="M4 42 C8 50 16 50 20 42 C24 50 32 50 36 42 C40 50 48 50 52 42 C56 50 64 50 72 42" {SA} stroke-width="3"/>'
                              f'<path d="M26 20 L22 42 M50 20 L54 42" {S} stroke-width="2.5"/><path d="M10 20 V70 M66 20 V70" {S} stroke-width="2.5" stroke-opacity="0.5"/>')
    return I


# ---------------------------------------------------------------- main
def main():
    for folder in (IMAGES, ICONS):
        for f in os.listdir(folder):
            if f.endswith(".svg"):
                os.remove(os.path.join(folder, f))

    for name, word, g in TOOLS:
        write(IMAGES, name, tool_face(word, g))
    for name, title, cur in NAVS:
        write(IMAGES, name, nav_header(title, cur))
    write(IMAGES, "fundo_pagina", fundo_pagina())
    write(IMAGES, "topo", topo())
    write(IMAGES, "logo_orvik", logo_orvik())
    write(IMAGES, "logo_velantra", logo_velantra())
    write(IMAGES, "splash", splash())
    write(IMAGES, "moldura_carrossel", moldura_carrossel())
    write(IMAGES, "envio_conclusao", envio_conclusao())
    write(IMAGES, "fundo_login", fundo_login())
    write(IMAGES, "fundo_cadastro", fundo_cadastro())
    write(IMAGES, "icone_fundo_textura", icone_fundo_textura())
    write(IMAGES, "ir_panel_back", ir_panel_back())
    write(IMAGES, "icon_verify", icon_verify())
    write(IMAGES, "icon_exclude", icon_exclude())
    write(IMAGES, "save", save_badge())
    write(IMAGES, "arrows", arrows_badge())
    write(IMAGES, "setaEsquerda", seta("l", 23, 41))
    write(IMAGES, "setaDireita", seta("r", 23, 38))
    write(IMAGES, "imgaprender", pill(140, 29, "Aprender", "ir"))
    write(IMAGES, "imgbanco_de_dados", pill(140, 29, "Banco de dados", "banco"))
    write(IMAGES, "curtain_left_off", curtain_button(40, 60, "abre"))
    write(IMAGES, "curtain_right_off", curtain_button(40, 60, "fecha"))
    write(IMAGES, "curtain_stop_off", curtain_button(76, 60, "para"))
    for name, label in (("dlg_sim", "SIM"), ("dlg_nao", "NÃO"), ("dlg_ok", "OK"), ("dlg_cancelar", "CANCELAR"),
                        ("dlg_salvar", "SALVAR"), ("dlg_testar", "TESTAR"), ("dlg_fechar", "FECHAR")):
        write(IMAGES, name, dlg_button(label))
    for k in range(3):
        write(IMAGES, f"espera_{k}", about_frame(k))
    write(IMAGES, "waitdev_iav", waitdev_iav())
    write(IMAGES, "waitdev_keypad", waitdev_keypad())
    write(IMAGES, "waitdev_plug", waitdev_plug())
    write(IMAGES, "ir_aprender_inicio", ir_aprender(False))
    write(IMAGES, "ir_aprender_fim", ir_aprender(True))
    write(IMAGES, "orvik", app_icon())

    icons = icons_catalogue()
    with open(os.path.join(ROOT, "data", "icones.csv"), encoding="utf-8") as f:
        wanted = [row["arquivo"][:-4] for row in csv.DictReader(f, delimiter=";")]
    missing = [w for w in wanted if w not in icons]
    if missing:
        raise SystemExit(f"icons without a drawing: {missing}")
    for name, content in icons.items():
        write(ICONS, name, content)
    # The centrals and blasters carousels name these as pictures too.
    write(IMAGES, "central", icons["central"])
    write(IMAGES, "blaster", icons["blaster"])


if __name__ == "__main__":
    main()
