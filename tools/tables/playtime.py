#!/usr/bin/env python3
"""Play-time figures of the balancing tables.

Simulates an active player on the game's own rules and prints when each cat
level and each cattery level is first reached. The player buys the offered
cat whenever it can pay and the board has room, merges every equal pair of
normal cats at once, and sells its cheapest cat when the board is full with
nothing to merge. It watches no reward videos (no boosters, no video fish,
no lucky cat) and is never offline, so the figures are the slow path.

Rules followed (as the board model implements them):
  production per second of a cat = GoldPerSecend * (1 + GoldPercentage/100)
  price = BuyFisrtPrice * BuyGrowExp ** min(purchases, PriceGrowMaxCount)
  the offered cat walks the buy range of the player's cat level
  the cattery climbs one level per fish change once Acc >= next Condition

Usage: playtime.py [TABLE_DIR] [--hours H]
"""

import argparse
import json
import os
import sys


def load(table_dir, name):
    with open(os.path.join(table_dir, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


class Game:
    def __init__(self, table_dir):
        cats = load(table_dir, "TableCat")
        self.cats = {c["Id"]: c for c in cats}
        self.cattery = {c["Id"]: c for c in load(table_dir, "TableCattery")}
        self.trans = {t["Index"]: t["Weight"] for t in load(table_dir, "TableTrans")}
        glob = {g["Key"]: g["Value"] for g in load(table_dir, "TableGlobal")}
        self.slots = int(glob["cattery_slot_num"])
        self.buy_range = {}
        self.level_ids = {}
        for c in cats:
            self.buy_range[c["Lv"]] = (c["BuyLevelMin"], c["BuyLevelMax"])
            self.level_ids.setdefault(c["Lv"], []).append(c["Id"])
        self.fish = self.acc = float(glob["fish_init_num"])
        self.cat_level = 1
        self.display_cat = 1
        self.cattery_level = 1
        self.buys = {}
        self.board = []
        self.waiting = 1
        self.buy_waiting()  # a new player gets cat 1 free

    def price(self, cat_id):
        c = self.cats[cat_id]
        n = min(self.buys.get(cat_id, 0), c["PriceGrowMaxCount"])
        return c["BuyFisrtPrice"] * c["BuyGrowExp"] ** n

    def next_waiting(self):
        old = self.waiting
        lo, hi = self.buy_range.get(self.cat_level, (0, 0))
        i = old + 1
        while True:
            if i > hi:
                i = lo
                if i == old:
                    break
            elif i in self.cats and self.buys.get(i, 0) < self.cats[i]["PriceGrowMaxCount"]:
                break
            else:
                i += 1
                if i == old:
                    i = lo
                    break
        self.waiting = i or 1

    def buy_waiting(self):
        cat = self.waiting
        self.buys[cat] = self.buys.get(cat, 0) + 1
        self.next_waiting()
        self.board.append(cat)

    def per_second(self):
        bonus = 1 + self.cattery[self.cattery_level]["GoldPercentage"] / 100
        return sum(self.cats[c]["GoldPerSecend"] for c in self.board) * bonus

    def merge_all(self):
        merged = True
        while merged:
            merged = False
            normal = sorted(c for c in self.board if self.cats[c]["CatType"] == 1)
            for a, b in zip(normal, normal[1:]):
                target = self.cats[a]["MergeId"]
                if a == b and target in self.level_ids:
                    self.board.remove(a)
                    self.board.remove(a)
                    ids = self.level_ids[target]
                    # The cat a merge most often yields (ties: the first).
                    new = max(ids, key=lambda i: self.weight(i))
                    self.board.append(new)
                    if new > self.display_cat:
                        self.display_cat = new
                        self.cat_level = max(self.cat_level, self.cats[new]["Lv"])
                    merged = True
                    break

    def weight(self, cat_id):
        return self.trans.get(cat_id, 1)

    def step(self):
        gain = self.per_second()
        self.fish += gain
        self.acc += gain
        nxt = self.cattery.get(self.cattery_level + 1)
        if nxt and nxt["Condition"] <= self.acc:
            self.cattery_level += 1
        self.merge_all()
        while len(self.board) < self.slots and self.fish >= self.price(self.waiting):
            self.fish -= self.price(self.waiting)
            self.buy_waiting()
            self.merge_all()
        if len(self.board) >= self.slots:
            normal = [c for c in self.board if self.cats[c]["CatType"] == 1]
            if len(set(normal)) == len(normal) and self.fish >= self.price(self.waiting):
                cheapest = min(self.board)
                self.board.remove(cheapest)
                self.fish += self.cats[cheapest]["SellPrice"]


def clock(seconds):
    return "%dh%02dm" % (seconds // 3600, seconds % 3600 // 60)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("table_dir", nargs="?",
                        default=os.path.join(os.path.dirname(__file__), "..", "..", "resources", "TableDatas"))
    parser.add_argument("--hours", type=float, default=400)
    args = parser.parse_args()
    game = Game(args.table_dir)
    cat_times = {1: 0}
    cattery_times = {1: 0}
    top = max(c["Lv"] for c in game.cats.values() if c["CatType"] == 1)
    for second in range(1, int(args.hours * 3600) + 1):
        game.step()
        # One step can climb several cat levels; each counts as reached then.
        for lv in range(1, game.cat_level + 1):
            cat_times.setdefault(lv, second)
        cattery_times.setdefault(game.cattery_level, second)
        if game.cat_level >= top and game.cattery_level == max(game.cattery):
            break
    print("cat level  reached at  (step)")
    prev = 0
    for lv in sorted(cat_times):
        print("%9d  %10s  (%s)" % (lv, clock(cat_times[lv]), clock(cat_times[lv] - prev)))
        prev = cat_times[lv]
    print("cattery    reached at")
    for lv in sorted(cattery_times):
        print("%7d  %10s" % (lv, clock(cattery_times[lv])))
    if game.cat_level < top:
        print("cat level %d not reached within %g h" % (top, args.hours))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
