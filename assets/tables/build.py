"""Derives the server's tables from the sources in this folder and writes one JSON file a table into the given folder.

In the sources a key that starts with a capital is a member of the row and is copied; one in lower case steers the
derivation. A resource is written "Money 100", or "Treasure 31" for one chest of that id.
"""

import json
import random
import re
import sys
from collections import defaultdict
from pathlib import Path

RESOURCE = re.compile(r"(Cash|Money|Key|Time|Exp|[A-Za-z]+Energy|Treasure) (\d+)")
FORMATIONS = {1: "", 2: "pair", 3: "trio", 4: "quad", 5: "five"}
SPEED_CLASSES = [(0.8, "VerySlow"), (1.05, "Slow"), (1.35, "Normal"), (1.65, "Fast"), (float("inf"), "VeryFast")]
ENERGIES = {"Fire": "RedEnergy", "Cold": "BlueEnergy", "Poison": "GreenEnergy", "Light": "YellowEnergy", "Dark": "PurpleEnergy"}
EVOLUTIONS = 3
LONGEST_STAGE_SECONDS = 170
OPPONENT_GAME_SECONDS = 150

tables = defaultdict(list)


def source(name):
    return json.loads((Path(__file__).parent / f"{name}.json").read_text(encoding="utf-8"))


def members(entry):
    return {key: value for key, value in entry.items() if key[0].isupper()}


def with_resources(value):
    if isinstance(value, dict):
        return {key: with_resources(item) for key, item in value.items()}
    if isinstance(value, list):
        return [with_resources(item) for item in value]
    match = isinstance(value, str) and RESOURCE.fullmatch(value)
    if not match:
        return value
    if match[1] == "Treasure":
        return {"Type": "Treasure", "Id": int(match[2]), "Amount": 1}
    return {"Type": match[1], "Amount": int(match[2])}


def reward_id(resource):
    """The id of the reward set that holds just this resource."""
    rows = tables["RewardData"]
    for row in rows:
        if row["Rewards"] == [resource]:
            return row["Id"]
    rows.append({"Id": len(rows) + 1, "Rewards": [resource]})
    return len(rows)


def unit_row(rules, family, level):
    row = rules["defaults"] | members(family)
    name, rarity = family["name"], rules["byStar"][str(row["Star"])]
    strength = rules["growth"] ** (level - 1)
    row |= {stat: round(row[stat] * strength) for stat in ("Hp", "Atk", "Def")}
    row |= {
        "Id": row["Group"] * 100 + level, "Level": level, "Family": row["Group"], "Order": row["Group"],
        "Name": name, "Desc": f"{name}_desc", "Icon": name, "ModelName": name,
        "SpawnPoint": FORMATIONS[row["SpawnCount"]], "Center": row["Height"] / 2,
        "UnitSpeed": next(speed for limit, speed in SPEED_CLASSES if row["Speed"] <= limit),
        "BattlePower": round((90 + 10 * row["Star"]) * strength), "Exp": 4 * level + 2 * row["Star"],
        "DegradePrice": f"{ENERGIES[row['ElementalType']]} {rarity['energy']}", "UpgradePrice": "Money 0",
    }
    if level > 1:
        row["PreviousId"] = row["Id"] - 1
    if level < rules["levels"]:
        row["NextId"] = row["Id"] + 1
        row["ReqAmount"] = max(1, round(rules["copies"][level - 1] * rarity["copies"]))
        row["UpgradePrice"] = f"Money {round(rules['gold'][level - 1] * rarity['gold'])}"
    return row


def add_units():
    rules = source("units")
    for family in rules["families"]:
        tables["UnitData"] += [unit_row(rules, family, level) for level in range(1, rules["levels"] + 1)]


def add_skills():
    rules = source("skills")
    for skill in rules["skills"]:
        tables["SkillData"].append(rules["defaults"] | (rules["projectileDefaults"] if "Projectile" in skill else {}) | skill)


def add_attribute(rules, group, kind, mark, values, levels_before):
    for level, value in enumerate(values, 1):
        shown, is_last = levels_before + level, level == len(values)
        price = 0 if is_last else rules["prices"][min(shown, len(rules["prices"])) - 1]
        tables["TowerAttribData"].append({
            "Id": group * 100 + level, "Group": group, "Level": level, "DisplayLevel": shown,
            "NextId": 0 if is_last else group * 100 + level + 1, "Name": f"attrib_{kind}", "Icon": rules["attributes"][kind],
            "TowerAttribType": kind, "Value": value, "MarkType": mark, "ReqPrice": f"{rules['paidIn'][kind]} {price}",
        })


def add_tower(rules, family, row, levels_before):
    """Stats grow by a factor a level and percentages by their own amount; an evolution carries on where the last ended."""
    steps = range(levels_before, levels_before + family.get("levels", rules["levels"]))
    growth = family.get("growth", rules["growth"])
    attributes = [(kind, "Number", [round(base * growth**step) for step in steps]) for kind, base in family["stats"].items()]
    attributes += [(kind, "Percent", [gain * step for step in steps]) for kind, gain in family.get("percents", {}).items()]
    groups = [row["Id"] * 10 + slot for slot in range(1, len(attributes) + 1)]
    for group, attribute in zip(groups, attributes):
        add_attribute(rules, group, *attribute, levels_before)
    common = {"AttribGroups": groups, "Desc": f"{family['name']}_desc", "Icon": row["ModelName"], "TargetType": "All"}
    tables["TowerData"].append(members(family) | common | row)


def add_towers():
    rules = source("towers")
    for family in rules["families"]:
        for order in range(1, EVOLUTIONS + 1):
            name = f"{family['name']}{order}"
            row = {"Id": family["Group"] * 100 + order, "Order": order, "Name": name, "ModelName": name, "IsUsable": True}
            if order < EVOLUTIONS:
                row |= {"NextId": row["Id"] + 1, "EvolvePrice": rules["evolvePrices"][order - 1]}
            add_tower(rules, family, row, (order - 1) * rules["levels"])
    outpost = rules["outpost"]
    add_tower(rules, outpost, {"Id": outpost["Id"], "Name": outpost["name"], "ModelName": outpost["model"]}, 0)


def battle_rewards(gold):
    shares = {"WinReward": 1, "DrawReward": 0.5, "LoseReward": 0.2, "PerCrownReward": 0.2, "AllCrownReward": 0.3}
    return {member: f"Money {round(gold * share)}" for member, share in shares.items()}


def add_leagues():
    leagues = source("leagues")
    for number, league in enumerate(leagues, 1):
        is_last, name = number == len(leagues), f"league_{league['name']}"
        tables["LeagueData"].append(members(league) | battle_rewards(league["gold"]) | {
            "Id": number, "Name": name, "PrevId": number - 1, "NextId": 0 if is_last else number + 1,
            "LeaguePointMax": 999999 if is_last else leagues[number]["LeaguePointMin"] - 1, "KFactor": 60,
        })


def chest_row(chest, grade):
    model = f"chest_{chest.get('model', chest['name'])}"
    return members(chest) | {"Name": f"chest_{chest['name']}", "Grade": grade, "Icon": model, "ModelName": model}


def add_chests():
    rules = source("chests")
    for chest in rules["special"]:
        tables["TreasureData"].append(chest_row(chest, f"grade_{chest['TreasureGroup'].lower()}"))
    for league in tables["LeagueData"]:
        richness = 1 + rules["growthPerLeague"] * (league["Id"] - 1)
        for chest in rules["everyLeague"]:
            row = chest_row(chest, league["Name"])
            row |= {key: round(row[key] * richness) for key in ("MoneyMin", "MoneyMax", "TotalUnit", "Star2", "Star3") if key in row}
            row |= {"Id": league["Id"] * 100 + chest["Id"], "LeagueId": league["Id"], "Display": chest["TreasureGroup"] == "Battle"}
            tables["TreasureData"].append(row)


def waves_of(stage, units):
    """The stage's waves repeat for as long as a match can last, each as soon as `pace` spirit a second has paid for it."""
    waves, second = [], stage.get("first", 6)
    while second < LONGEST_STAGE_SECONDS:
        waves.append({"Second": round(second), "SpawnIds": stage["waves"][len(waves) % len(stage["waves"])]})
        following = stage["waves"][len(waves) % len(stage["waves"])]
        second += sum(units[position - 1]["Cost"] for position in following) / stage["pace"]
    return waves


def stage_row(stage):
    rows = {row["Name"]: row for row in tables["UnitData"] if row["Level"] == stage["level"]}
    units = [rows[name] for name in stage["units"]]
    return members(stage) | battle_rewards(10 + 2 * stage["TowerLevel"]) | {
        "Units": [unit["Id"] for unit in units], "WaveDatas": waves_of(stage, units), "TowerId": source("towers")["outpost"]["Id"],
        "RewardIds": [reward_id(stage["reward"])], "Chances": [100],
    }


def add_stages(kind, group, name, scene, stages):
    ids = [stage.get("Id", group * 100 + order) for order, stage in enumerate(stages, 1)]
    for order, (stage, stage_id, next_id) in enumerate(zip(stages, ids, ids[1:] + [0]), 1):
        tables["StageData"].append(stage_row(stage) | {
            "Id": stage_id, "Type": kind, "Group": group, "Order": order, "NextId": next_id, "Map": scene,
            "GroupName": f"stages_{name}", "Name": stage.get("Name", f"stage_{name}_{order}"), "NpcName": f"npc_{name}",
        })
    return ids


def add_challenge(challenge):
    ids = add_stages("Challenge", 10 + challenge["Id"], challenge["name"], challenge["Map"], challenge["stages"])
    tables["ChallengeData"].append({
        "Id": challenge["Id"], "Title": f"stages_{challenge['name']}", "RewardPerFlag": challenge["RewardPerFlag"],
        "Stages": [{"StageId": stage_id, "CoolTime": 600} for stage_id in ids],
        "Rewards": [{"WinCount": int(wins), "RewardId": reward_id(reward)} for wins, reward in challenge["steps"].items()],
    })


def add_campaign():
    rules = source("stages")
    add_stages("Tutorial", 0, "tutorial", "MapMeadow", rules["tutorial"])
    for adventure in rules["adventures"]:
        ids = add_stages("Adventure", adventure["Id"], adventure["name"], adventure["Map"], adventure["stages"])
        tables["AdventureData"].append({key: adventure[key] for key in ("Id", "LimitLevel", "CoolTime")} | {
            "Type": "Stage", "StageGroupId": adventure["Id"], "StageIds": ids, "RewardId": reward_id(adventure["reward"]),
        })
    for challenge in rules["challenges"]:
        add_challenge(challenge)


def add_quests():
    for quest in source("quests"):
        defaults = {"Active": True, "Group": quest["Id"], "StartCond": "Level", "StartAmount": 1}
        tables["QuestData"].append(defaults | members(quest) | {"RewardId": reward_id(quest["reward"])})


def add_lobby():
    rules = source("lobby")
    levels = rules.pop("UserLevelData")
    for level in range(1, levels["levels"] + 1):
        tables["UserLevelData"].append({
            "Level": level, "ReqExp": 5 * round(levels["firstExp"] * levels["growth"] ** (level - 1) / 5),
            "Rewards": [f"Money {levels['goldPerLevel'] * level}", f"Cash {levels['cashPerLevel']}"],
        })
    for mission in rules.pop("MissionData"):
        tables["MissionData"].append(members(mission) | {"RewardID": reward_id(mission["reward"])})
    for product in rules.pop("CashData"):
        tables["CashData"].append(product | {key: product["ItemId"] for key in ("Name", "Ios", "Android")})
    for match in rules.pop("ChallengeMatchData"):
        tables["ChallengeMatchData"].append(members(match) | {"Id": match["Step"], "RewardId": reward_id(match["reward"])})
    tables.update(rules)


def add_start():
    rules = source("start")
    first_deck = [row for row in tables["UnitData"] if row["Id"] in source("constants")["DefaultUnitIds"]]
    cards = [{"Type": "Unit", "Id": row["Group"], "Amount": rules["cards"]} for row in first_deck]
    tables["StartingResources"] = rules["resources"] + cards
    tables["WelcomeMail"] = rules["WelcomeMail"]


def puzzle_log(pace, seed):
    """A game at that many blocks a second, with the bursts and lulls of a person's play."""
    chance, window = random.Random(seed), source("constants")["SpiritSampleRate"]
    samples = []
    for start in range(0, OPPONENT_GAME_SECONDS, window):
        blocks = [0] * 6
        for _ in range(round(pace * window * chance.uniform(0.6, 1.4) / 3)):
            blocks[chance.randint(1, 5)] += 3
        samples.append({"Start": start, "End": start + window, "BlockSpirits": blocks})
    total = [sum(counts) for counts in zip(*(sample["BlockSpirits"] for sample in samples))]
    return {"TotalRecord": {"Start": 0, "End": OPPONENT_GAME_SECONDS, "BlockSpirits": total}, "SampledRecords": samples}


def opponent_deck(opponent):
    units = {row["Name"]: row for row in tables["UnitData"] if row["Level"] == opponent["unitLevel"]}
    tower = next(row for row in tables["TowerData"] if row["Name"] == opponent["tower"])
    return {
        "UnitInfos": [{"UnitId": units[name]["Id"], "Group": units[name]["Group"]} for name in opponent["units"].split()],
        "TowerInfo": {"TowerId": tower["Id"], "Group": tower.get("Group", 0),
                      "Attribs": [{"Group": group, "Level": opponent["towerLevel"]} for group in tower["AttribGroups"]]},
    }


def add_opponents():
    for opponent in source("opponents"):
        trophies = opponent["TrophyPoint"]
        league = max(row["Id"] for row in tables["LeagueData"] if row["LeaguePointMin"] <= trophies)
        user = members(opponent) | {"LeagueId": league, "TotalWin": trophies // 20, "RegionId": source("constants")["NpcRegionId"]}
        tables["Opponents"].append({"UserInfo": user, "UserDeck": opponent_deck(opponent), "Puzzle": puzzle_log(opponent["pace"], trophies)})


def main(output):
    for add in (add_units, add_skills, add_towers, add_leagues, add_chests, add_campaign, add_quests, add_lobby, add_start, add_opponents):
        add()
    tables["ConstantsData"] = source("constants")
    for name, table in tables.items():
        (output / f"{name}.json").write_text(json.dumps(with_resources(table), indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
