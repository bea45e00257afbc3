#!/usr/bin/env python3
"""Writes resources/weapon-store.json and resources/loadout.json from the weapon catalogue's order."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

SKINS = [("Woodland", "skin_woodland"), ("Desert", "skin_desert"), ("Arctic", "skin_arctic"),
         ("Urban", "skin_urban"), ("Tiger", "skin_tiger"), ("Crimson", "skin_crimson"),
         ("Carbon", "skin_carbon"), ("Gold", "skin_gold")]
# Skins per weapon: 3 to 6, the later weapons get more; gold is always the last and dearest.
SKIN_COUNT = [3, 4, 4, 5, 5, 6, 6]
CATEGORIES = [("Bolt-action", [0, 1, 2]), ("Marksman", [3, 4, 5]), ("Anti-materiel", [6])]
MUZZLES = [("Brake", 250, 0), ("Suppressor", 600, 0), ("Flash hider", 8, 1)]
SIGHTS = [("Long scope", 300, 0), ("Red dot", 450, 0), ("Holo sight", 10, 1)]


def store_skins(n, base=(0, 0)):
    """A weapon's skins; its first skin costs what the weapon costs in the catalogue."""
    count = SKIN_COUNT[n]
    picks = SKINS[: count - 1] + [SKINS[-1]]
    out = []
    for k, (name, tex) in enumerate(picks):
        gold = k == count - 1
        coins = base[0] + (0 if k == 0 else int(round((300 * k + (1500 if gold else 0)) * (1 + 0.25 * n), -1)))
        diamonds = base[1] + (0 if k == 0 else (3 * k + n + (20 if gold else 0)))
        out.append({"Id": k, "name": name, "texture": tex, "unlock": k == 0 and n == 0,
                    "buy": k == 0 and n == 0, "selected": k == 0 and n == 0, "priceCoins": coins,
                    "priceDiamonds": diamonds})
    return out


def main():
    with open(os.path.join(ROOT, "weapons.json")) as f:
        weapons = json.load(f)["Weapons"]
    catalogue = [w["Name"] for w in weapons]
    prices = [(int(w["PriceCash"]), int(w["PriceDiamond"])) for w in weapons]
    store = {"weaponsList": [
        {"Id": n, "name": name, "weaponBtnSprite": "gun_rifle", "weaponModel": "StoreWeapons/" + name,
         "selected": n == 0, "texturesForWeapons": store_skins(n, prices[n])} for n, name in enumerate(catalogue)]}
    cats = []
    for c, (cat_name, ids) in enumerate(CATEGORIES):
        weapons = []
        for j, n in enumerate(ids):
            name = catalogue[n]
            skins = store_skins(n)
            custom = [
                {"name": "Muzzles", "Id": 0, "customizationSprite": "icon_muzzle", "customizableType": "Muzzle",
                 "camPosition": [0.55, 0.12, -0.75], "camRotation": [6, 18, 0],
                 "weaponCustomizationDetail": [
                     {"name": m, "Id": d, "btnTexture": "part_muzzle%d" % d, "detail": "", "buy": False,
                      "price": int(p * (1 + 0.2 * n)) if o == 0 else p + n, "buyOptions": o}
                     for d, (m, p, o) in enumerate(MUZZLES)]},
                {"name": "Sights", "Id": 1, "customizationSprite": "icon_sight", "customizableType": "Sight",
                 "camPosition": [0.02, 0.36, -0.95], "camRotation": [17, 2, 0],
                 "weaponCustomizationDetail": [
                     {"name": s, "Id": d, "btnTexture": "part_sight%d" % d, "detail": "", "buy": False,
                      "price": int(p * (1 + 0.2 * n)) if o == 0 else p + n, "buyOptions": o}
                     for d, (s, p, o) in enumerate(SIGHTS)]},
                {"name": "Skins", "Id": 2, "customizationSprite": "icon_skin", "customizableType": "Texture",
                 "camPosition": [0.0, 0.18, -1.35], "camRotation": [6, 0, 0],
                 "weaponCustomizationDetail": [
                     {"name": s["name"], "Id": d, "btnTexture": s["texture"], "detail": "", "buy": d == 0,
                      "price": s["priceCoins"] if d < len(skins) - 1 else s["priceDiamonds"],
                      "buyOptions": 0 if d < len(skins) - 1 else 1}
                     for d, s in enumerate(skins)]},
            ]
            weapons.append({"name": name, "weaponId": n, "weaponBtnSprite": "gun_rifle",
                            "weaponModel": "LoadoutWeapons/" + name, "unlock": n == 0, "buy": False,
                            "selected": n == 0, "Price": 0 if n == 0 else 1200 * n if n < 5 else 40 * n,
                            "buyOptions": 0 if n < 5 else 1, "customization": custom})
        cats.append({"name": cat_name, "weaponCatBtnSprite": "cat_" + cat_name.lower(), "selected": c == 0,
                     "weaponsList": weapons})
    loadout = {"weaponsData": cats}
    for file, doc in (("weapon-store.json", store), ("loadout.json", loadout)):
        with open(os.path.join(ROOT, file), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
