#!/usr/bin/python3
"""Makes the four embedded fonts in resources/fonts/.

Latin faces: Carlito regular and bold (Debian fonts-crosextra-carlito), copied whole as
Regular.ttf and Bold.ttf. CJK faces: Noto Sans CJK SC regular (Debian fonts-noto-cjk) and medium
(weight 500, Debian fonts-noto-cjk-extra), the medium one serving where the screens ask for bold,
cut down with fontTools to printable ASCII, Latin-1, common punctuation and every character of
the three string tables and of the art tool's picture texts, renamed to the family
"Dravon CJK Sans" so that they never clash with an installed Noto. Only this tool reads
fonts-noto-cjk-extra: the program embeds the cut-down faces, so neither the build nor the tests
need it. Run after changing the string tables or the picture texts:
tools/fonts/make_string_tables.py && tools/fonts/subset_fonts.py
"""
import pathlib
import shutil
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from fontTools import subset
from fontTools.ttLib import TTCollection

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "resources" / "fonts"
CARLITO = pathlib.Path("/usr/share/fonts/truetype/crosextra")
NOTO = pathlib.Path("/usr/share/fonts/opentype/noto")
FAMILY = "Dravon CJK Sans"

sys.path.insert(0, str(ROOT / "tools" / "fonts"))
sys.path.insert(0, str(ROOT / "tools" / "art"))
import make_string_tables  # noqa: E402


def interface_characters():
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    chars |= set("–—‘’“”…•°·、。，：；！？（）【】《》「」『』％＋－～")
    for entry in make_string_tables.read_entries():
        for text in entry:
            chars |= set(text)
    try:
        import make_art
        for text in make_art.all_picture_texts():
            chars |= set(text)
    except ImportError:
        pass
    return "".join(sorted(c for c in chars if c >= " "))


def noto_face(collection_path):
    # The SC face of the collection. The weights beyond regular and bold name their family in the
    # typographic family name ("Noto Sans CJK SC"), the legacy one carrying the weight.
    if not collection_path.exists():
        package = "fonts-noto-cjk-extra" if "Medium" in collection_path.name else "fonts-noto-cjk"
        sys.exit(f"{collection_path}: not found; install Debian's {package}")
    collection = TTCollection(str(collection_path))
    for index, font in enumerate(collection.fonts):
        name = font["name"]
        if (name.getDebugName(16) or name.getDebugName(1)) == "Noto Sans CJK SC":
            return index
    sys.exit(f"{collection_path}: no Noto Sans CJK SC face")


def rename(font, style):
    name = font["name"]
    for record in list(name.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17):
            name.removeNames(nameID=record.nameID)
    full = f"{FAMILY} {style}"
    postscript = full.replace(" ", "")
    # A weight other than regular and bold is a family of its own in the legacy names, as in the
    # Noto sources; the typographic names, which FreeType reads first, keep the one family.
    if style in ("Regular", "Bold"):
        names = ((1, FAMILY), (2, style))
    else:
        names = ((1, full), (2, "Regular"), (16, FAMILY), (17, style))
    for name_id, value in names + ((3, full), (4, full), (6, postscript)):
        name.setName(value, name_id, 3, 1, 0x409)
        name.setName(value, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FamilyName, top.FullName = FAMILY, full


def make_cjk(source, target, style, text):
    options = subset.Options()
    options.font_number = noto_face(source)
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = True
    font = subset.load_font(str(source), options)
    font.recalcTimestamp = False  # same input, same bytes
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    rename(font, style)
    missing = [c for c in text if ord(c) not in font.getBestCmap()]
    if missing:
        sys.exit(f"{source.name}: no glyph for {''.join(missing)!r}")
    subset.save_font(font, str(target), options)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(CARLITO / "Carlito-Regular.ttf", OUT / "Regular.ttf")
    shutil.copyfile(CARLITO / "Carlito-Bold.ttf", OUT / "Bold.ttf")
    text = interface_characters()
    make_cjk(NOTO / "NotoSansCJK-Regular.ttc", OUT / "CJK_Regular.otf", "Regular", text)
    make_cjk(NOTO / "NotoSansCJK-Medium.ttc", OUT / "CJK_Medium.otf", "Medium", text)
    print(f"CJK subset: {len(text)} characters")


if __name__ == "__main__":
    main()
