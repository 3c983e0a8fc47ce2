#!/usr/bin/env python3
"""Writes the shipped data set scaled to the size a live game ships, for load and start benchmarks.

    scripts/make-live-data.py OUT_DIR [--text-light]

OUT_DIR gets everything data/ holds (app.json, ...) and config/ with every table: the shipped rows
as they are, then generated rows up to the live row counts (docs/config.md lists them). A generated
row takes a shipped row of its table as its model (numbers, lists and references stay valid ids),
under a new key that fills the table's gaps from 1; tables without rows get cells of their declared
types. Language texts are fresh Chinese texts, the bar columns of t_language the other-language
versions. --text-light writes the same tables and rows with short texts and no other-language
versions, so the numbers make most of its bytes. The output is the same for the same arguments.
"""

import json
import os
import random
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

# Rows a live game ships (tables not named keep 200 rows; the tables in KEEP keep the shipped rows:
# their readers count them or walk them in order at start).
LIVE_ROWS = {
    "t_language": 60000, "t_prize": 8000, "t_guanqia": 9000, "t_item": 5000, "t_storyLine": 8000,
    "t_childrenName": 20000, "t_childrenFamilyName": 1500, "t_name": 5000, "t_familyName": 1000,
    "t_equipment": 1000, "t_tollgate": 3000, "t_errorcode": 1200, "t_achievement": 1000,
    "t_activity": 500, "t_menke": 300, "t_confidante": 200, "t_newLevel": 300,
}
DEFAULT_ROWS = 200
KEEP = {
    "t_global", "t_vip", "t_systemOpen", "t_government", "t_headPortrait", "t_touXiangZiYuan",
    "t_childrenDialogue", "t_gongLue", "t_Exchange", "t_guide", "t_yaMen", "t_hanlinBook",
    "t_childrenYoungIdentity", "t_childrenKejuIdentity", "t_dayTask", "t_dayTaskChest", "t_Alliance",
}
SHIELD_WORDS = 8000

HAN = "门客红颜子嗣府邸银两粮草士兵官职商农征书院宴会联盟城战的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可主发年动同工也能下过子说产种面而方后多定行学法所民得经十三之进着等部度家电力里如水化高自二理起小物现实加量都两体制机当使点从业本去把性好应开它合还因由其些然前外天政四日那社义事平形相全表间样与关各重新线内数正心反你明看原又么利比或但质气第向道命此变条只没结解问意建月公无系军很情者最立代想已通并提直题党程展五果料象员革位入常文总次品式活设及管特件长求老头基资边流路级少图山统接知较将组见计别她手角期根论运农指几九区强放决西被干做必战先回则任取据处府理"
WORDS = ("the a of to retainer chest opened silver gold provisions soldiers gift office grade level "
         "rank reward daily task alliance banquet court estate trade visit prison stage battle wave "
         "confidante child marriage exam title skill book charm force intelligence politics").split()


class Gen:
    def __init__(self, seed, text_light):
        self.rng = random.Random(seed)
        self.light = text_light

    def han(self, lo, hi):
        return "".join(self.rng.choice(HAN) for _ in range(self.rng.randint(lo, hi)))

    def language(self):
        if self.light:
            return self.han(2, 6)
        text = self.han(6, 36)
        if self.rng.randrange(8) == 0:
            text += "<color=#FF4B4B>%s</color>"
        if self.rng.randrange(50) == 0:
            text += "\n"
        return text

    def other_language(self):
        if self.light:
            return ""
        return " ".join(self.rng.choice(WORDS) for _ in range(self.rng.randint(4, 14)))

    def fresh(self, column):
        """A cell of the column's declared type, for a table without rows to copy."""
        r = self.rng
        if column == "|" or column == "":
            return "server note %d" % r.randrange(1000)
        if column.startswith("nl_"):
            if r.randrange(3) == 0:
                return [[r.randrange(100), r.randrange(10000), r.randrange(50)] for _ in range(r.randint(1, 4))]
            return [r.randrange(10000) for _ in range(r.randrange(7))]
        if column.startswith("n_"):
            return r.randrange(100000)
        if column.startswith("l_"):
            return ["icon_a", "icon_b"]
        if column.startswith("b_"):
            return r.choice(["true", "false"])
        return "res_%d" % r.randrange(1000)


def free_keys(used, count):
    """`count` keys that are not in `used`, filling gaps from 1."""
    out, k = [], 1
    while len(out) < count:
        if k not in used:
            out.append(k)
        k += 1
    return out


def scale(name, table, rows_wanted, gen):
    columns, rows = table["columns"], table["rows"]
    if name in KEEP or len(rows) >= rows_wanted:
        return table
    used = {row[0] for row in rows}
    extra = []
    for n, key in enumerate(free_keys(used, rows_wanted - len(rows))):
        model = rows[n % len(rows)] if rows else None
        row = []
        for i, column in enumerate(columns):
            if i == 0:
                row.append(key)
            elif name == "t_language" and column == "content":
                row.append(gen.language())
            elif name == "t_language":
                row.append(gen.other_language())
            elif model is not None and name in ("t_childrenName", "t_childrenFamilyName", "t_name", "t_familyName"):
                row.append(gen.han(1, 2))
            elif model is not None:
                row.append(model[i] if column not in ("|", "") else "server note %d" % gen.rng.randrange(1000))
            else:
                row.append(gen.fresh(column))
        extra.append(row)
    # Written in key order, as the export writes a sheet.
    return {"columns": columns, "rows": sorted(rows + extra, key=lambda row: row[0])}


def write_table(path, table):
    with open(path, "w", encoding="utf-8") as f:
        if "words" in table:
            f.write('{"words": [\n' + ",\n".join(json.dumps(w, ensure_ascii=False) for w in table["words"]) + "\n]}\n")
            return
        f.write('{"columns": ' + json.dumps(table["columns"], ensure_ascii=False) + ',\n"rows": [\n')
        f.write(",\n".join(json.dumps(r, ensure_ascii=False) for r in table["rows"]))
        f.write("\n]}\n")


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    light = "--text-light" in argv
    if len(args) != 1:
        sys.exit(__doc__)
    out = args[0]
    if os.path.exists(out):
        shutil.rmtree(out)
    shutil.copytree(DATA, out, ignore=shutil.ignore_patterns("config"))
    os.makedirs(os.path.join(out, "config"))
    gen = Gen(42, light)
    wanted = LIVE_ROWS
    total = 0
    for file in sorted(os.listdir(os.path.join(DATA, "config"))):
        name = file[:-5]
        with open(os.path.join(DATA, "config", file), encoding="utf-8") as f:
            table = json.load(f)
        if "words" in table:
            shipped = table["words"]
            table = {"words": shipped + [gen.han(1, 4) + str(i) for i in range(SHIELD_WORDS - len(shipped))]}
        else:
            table = scale(name, table, wanted.get(name, DEFAULT_ROWS), gen)
        path = os.path.join(out, "config", file)
        write_table(path, table)
        total += os.path.getsize(path)
    print("%s: %.1f MB of tables" % (out, total / 1e6))


if __name__ == "__main__":
    main(sys.argv[1:])
