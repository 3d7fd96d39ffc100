"""The report of a batch of runs: a Markdown page with PNG plots beside it."""

import math
from collections import defaultdict
from pathlib import Path

from .runner import CRASHED, DEFEAT, HUNG, ODD, VICTORY

GOAL_EASIEST, GOAL_HARDEST = 0.90, 0.30


def wilson(wins, total, z=1.96):
    """The 95 % interval of a win rate (Wilson's, sound at 0 and at every win)."""
    if total == 0:
        return 0.0, 0.0, 0.0
    p = wins / total
    centre = (p + z * z / (2 * total)) / (1 + z * z / total)
    half = z * math.sqrt(p * (1 - p) / total + z * z / (4 * total * total)) / (1 + z * z / total)
    return p, max(0.0, centre - half), min(1.0, centre + half)


class Figures:
    """Everything the page and its plots show, computed from the outcomes alone."""

    def __init__(self, outcomes, difficulties):
        self.difficulties = [d for d in difficulties if any(o["difficulty"] == d for o in outcomes)]
        self.characters = sorted({o["character"] for o in outcomes})
        self.outcomes = outcomes
        self.counts = defaultdict(lambda: defaultdict(int))  # difficulty -> kind -> runs
        self.by_character = defaultdict(lambda: defaultdict(int))  # (difficulty, character) -> kind
        for o in outcomes:
            self.counts[o["difficulty"]][o["kind"]] += 1
            self.by_character[(o["difficulty"], o["character"])][o["kind"]] += 1

    def played(self, difficulty):
        return [o for o in self.outcomes
                if o["difficulty"] == difficulty and o["kind"] in (VICTORY, DEFEAT)]

    def win_rate(self, difficulty, character=None):
        kinds = self.counts[difficulty] if character is None else self.by_character[(difficulty, character)]
        return wilson(kinds[VICTORY], kinds[VICTORY] + kinds[DEFEAT])

    def abnormal(self):
        return [o for o in self.outcomes if o["kind"] in (CRASHED, HUNG, ODD)]

    def stage_values(self, difficulty, field):
        """Per stage index, the values of one field over the played runs that reached it."""
        values = defaultdict(list)
        for o in self.played(difficulty):
            for stage in o["summary"].get("stages", []):
                values[stage["index"]].append(stage[field])
        return dict(sorted(values.items()))

    def goals(self):
        """Each goal with whether it is met."""
        rates = [self.win_rate(d)[0] for d in self.difficulties]
        if not rates:
            return []
        goals = [(f"easiest ({self.difficulties[0]}) wins at least {GOAL_EASIEST:.0%}",
                  rates[0] >= GOAL_EASIEST)]
        if len(rates) > 1:
            goals.append((f"hardest ({self.difficulties[-1]}) wins at most {GOAL_HARDEST:.0%}",
                          rates[-1] <= GOAL_HARDEST))
            goals.append(("no harder difficulty wins more",
                          all(b <= a for a, b in zip(rates, rates[1:]))))
        return goals

    def worst(self, count=10):
        """The defeats that ended soonest, then with the most damage taken."""
        defeats = [o for o in self.outcomes if o["kind"] == DEFEAT]
        defeats.sort(key=lambda o: (o["summary"].get("stage_reached", 0),
                                    -sum(s["damage_taken"] for s in o["summary"].get("stages", []))))
        return defeats[:count]


def percent(value):
    return f"{100 * value:.1f} %"


def plot(figures, out):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    out = Path(out)
    names = []

    fig, ax = plt.subplots(figsize=(8, 4.5))
    groups = ["all"] + figures.characters
    width = 0.8 / len(groups)
    for g, group in enumerate(groups):
        xs, ys, low, high = [], [], [], []
        for d, difficulty in enumerate(figures.difficulties):
            p, lo, hi = figures.win_rate(difficulty, None if group == "all" else group)
            xs.append(d + (g - (len(groups) - 1) / 2) * width)
            ys.append(p)
            low.append(p - lo)
            high.append(hi - p)
        ax.bar(xs, ys, width, yerr=[low, high], capsize=3, label=group)
    ax.axhline(GOAL_EASIEST, color="green", linestyle=":", linewidth=1)
    ax.axhline(GOAL_HARDEST, color="red", linestyle=":", linewidth=1)
    ax.set_xticks(range(len(figures.difficulties)), figures.difficulties)
    ax.set_ylim(0, 1.05)
    ax.set_ylabel("win rate (95 % interval)")
    ax.set_title("Win rate per difficulty")
    ax.legend(fontsize="small")
    fig.tight_layout()
    fig.savefig(out / "win_rate.png", dpi=100)
    plt.close(fig)
    names.append(("Win rate per difficulty, by character", "win_rate.png"))

    fig, ax = plt.subplots(figsize=(8, 4.5))
    stages = sorted({o["summary"].get("stage_reached", 0) for o in figures.outcomes if o.get("summary")})
    width = 0.8 / max(len(figures.difficulties), 1)
    for d, difficulty in enumerate(figures.difficulties):
        reached = [o["summary"].get("stage_reached", 0) for o in figures.played(difficulty)]
        ax.bar([s + (d - (len(figures.difficulties) - 1) / 2) * width for s in stages],
               [reached.count(s) for s in stages], width, label=difficulty)
    ax.set_xticks(stages)
    ax.set_xlabel("stage reached (index)")
    ax.set_ylabel("runs")
    ax.set_title("Stage reached")
    ax.legend(fontsize="small")
    fig.tight_layout()
    fig.savefig(out / "stage_reached.png", dpi=100)
    plt.close(fig)
    names.append(("Stage reached", "stage_reached.png"))

    for field, label, file in (("time", "simulated seconds", "stage_time.png"),
                               ("damage_taken", "damage taken", "stage_damage.png")):
        fig, ax = plt.subplots(figsize=(8, 4.5))
        for difficulty in figures.difficulties:
            values = figures.stage_values(difficulty, field)
            if not values:
                continue
            xs = list(values)
            quartiles = [sorted(v) for v in values.values()]
            median = [q[len(q) // 2] for q in quartiles]
            ax.plot(xs, median, marker="o", label=difficulty)
            ax.fill_between(xs, [q[len(q) // 4] for q in quartiles],
                            [q[(3 * len(q)) // 4] for q in quartiles], alpha=0.2)
        ax.set_xticks(sorted({i for d in figures.difficulties for i in figures.stage_values(d, field)}))
        ax.set_xlabel("stage (index)")
        ax.set_ylabel(f"{label} (median, quartiles)")
        ax.set_title(f"{label.capitalize()} per stage")
        ax.legend(fontsize="small")
        fig.tight_layout()
        fig.savefig(out / file, dpi=100)
        plt.close(fig)
        names.append((f"{label.capitalize()} per stage", file))
    return names


def write(figures, out):
    out = Path(out)
    plots = plot(figures, out)
    lines = ["# Balance report", ""]
    lines += ["| difficulty | runs | victories | defeats | crashed | hung | odd | win rate | 95 % interval |",
              "|---|---|---|---|---|---|---|---|---|"]
    for difficulty in figures.difficulties:
        kinds = figures.counts[difficulty]
        p, lo, hi = figures.win_rate(difficulty)
        lines.append(f"| {difficulty} | {sum(kinds.values())} | {kinds[VICTORY]} | {kinds[DEFEAT]} | "
                     f"{kinds[CRASHED]} | {kinds[HUNG]} | {kinds[ODD]} | {percent(p)} | "
                     f"{percent(lo)} – {percent(hi)} |")
    lines += ["", "## By character", "", "| difficulty | character | victories | defeats | win rate |",
              "|---|---|---|---|---|"]
    for difficulty in figures.difficulties:
        for character in figures.characters:
            kinds = figures.by_character[(difficulty, character)]
            lines.append(f"| {difficulty} | {character} | {kinds[VICTORY]} | {kinds[DEFEAT]} | "
                         f"{percent(figures.win_rate(difficulty, character)[0])} |")
    lines += ["", "## Goals", ""]
    lines += [f"- {'met' if met else 'NOT MET'}: {goal}" for goal, met in figures.goals()]
    for title, file in plots:
        lines += ["", f"## {title}", "", f"![{title}]({file})"]
    lines += ["", "## Worst runs", ""]
    worst = figures.worst()
    if not worst:
        lines.append("No defeats.")
    for o in worst:
        s = o["summary"]
        damage = sum(stage["damage_taken"] for stage in s.get("stages", []))
        lines.append(f"- {o['difficulty']}, {o['character']}, seed {o['seed']}: stage "
                     f"{s.get('stage_reached')} ({s.get('stage_scene')}), {damage:.0f} damage "
                     f"taken, {s.get('cause_of_defeat') or 'no cause'}; reproduce with "
                     f"`{o['command']}`")
    lines += ["", "## Runs that did not end as runs do", ""]
    abnormal = figures.abnormal()
    if not abnormal:
        lines.append("None: every run ended in a victory or a defeat.")
    for o in abnormal:
        lines.append(f"- {o['kind']}: {o['difficulty']}, {o['character']}, seed {o['seed']} (exit "
                     f"{o['exit_code']}, log {o['log']}); reproduce with `{o['command']}`")
    (out / "report.md").write_text("\n".join(lines) + "\n", encoding="utf-8")
    return out / "report.md"
