"""What the simulator reads of the game's content: difficulties, characters, and the quests that
unlock them, for the profile every run starts from."""

import json
from pathlib import Path


class Content:
    def __init__(self, directory):
        self.directory = Path(directory)
        self._assets = {}
        for file in sorted((self.directory / "assets").rglob("*.json")):
            try:
                data = json.loads(file.read_text(encoding="utf-8"))
            except (OSError, ValueError) as error:
                raise SystemExit(f"balance: {file} cannot be read: {error}")
            if isinstance(data, dict):
                self._assets[file.stem] = data

    def _table(self, name):
        file = self.directory / "tables" / f"{name}.json"
        try:
            return json.loads(file.read_text(encoding="utf-8"))
        except (OSError, ValueError) as error:
            raise SystemExit(f"balance: {file} cannot be read: {error}")

    def difficulties(self):
        """Enabled difficulties by asset name, easiest first (the table's order)."""
        names = self._table("DifficultiesTable").get("Difficulties", [])
        return [n for n in names if self._assets.get(n, {}).get("Enabled", False)]

    def characters(self):
        """Playable characters by name, in the menu's order."""
        rows = self._table("PlayableCharacterTable").get("PlayableCharacters", [])
        return [row["Name"] for row in rows if row.get("Name")]

    def unlocking_quests(self):
        """Every quest a difficulty or a playable character requires, as (key, amount)."""
        wanted = []
        for name in self._table("DifficultiesTable").get("Difficulties", []):
            wanted += self._assets.get(name, {}).get("RequiredQuests", [])
        for row in self._table("PlayableCharacterTable").get("PlayableCharacters", []):
            wanted += row.get("RequiredQuests", [])
        quests = []
        for name in dict.fromkeys(wanted):
            quest = self._assets.get(name)
            if not quest or not quest.get("Name"):
                raise SystemExit(f"balance: the required quest {name!r} is not in the content")
            quests.append((quest["Name"], int(quest.get("RequiredAmount", 0))))
        return quests

    def fixture_profile(self):
        """The profile each run starts from: the terms accepted, no talent learned, and every
        difficulty and character unlocked by its quests."""
        return {
            "TermsAndConditions": True,
            "TalentData": [],
            "QuestData": [{"Key": key, "Count": amount} for key, amount in self.unlocking_quests()],
        }
