# SPDX-License-Identifier: GPL-3.0-or-later
"""virdana-chart, run as a user or a script runs it: output in each format,
read back with real JSON and CSV parsers, and the errors for bad arguments."""
import csv
import datetime
import io
import json
import os
import random
import subprocess
import sys
import tempfile
import unittest

TOOL = sys.argv.pop(1)

WORKED = {
    # date: (digits, row, working, counts, rows, columns, rising, falling)
    "05.10.1985": ("511985", "29111910", [29, 11, 19, 10], [6, 1, 0, 0, 2, 0, 0, 1, 3], [6, 4, 3], [7, 2, 4], 2, 11),
    "10.10.1990": ("11199", "2131910", [21, 3, 19, 10], [6, 1, 1, 0, 0, 0, 0, 0, 3], [6, 1, 4], [8, 0, 3], 1, 9),
    "29.12.1999": ("29121999", "4263811", [42, 6, 38, 11], [4, 3, 1, 1, 0, 1, 0, 1, 4], [5, 4, 6], [8, 2, 5], 1, 8),
    "05.01.2002": ("5122", "10100", [10, 1, 0, 0], [3, 2, 0, 0, 1, 0, 0, 0, 0], [3, 3, 0], [5, 1, 0], 1, 4),
    "01.01.2000": ("112", "4422", [4, 4, 2, 2], [2, 3, 0, 2, 0, 0, 0, 0, 0], [4, 3, 0], [5, 2, 0], 0, 2),
    "22.02.2000": ("2222", "8844", [8, 8, 4, 4], [0, 4, 0, 2, 0, 0, 0, 2, 0], [2, 6, 0], [4, 2, 2], 0, 0),
}
# The texts that apply: one per digit, then rows, columns and diagonals as
# their menus list them. No ones or no nines: the digit's characteristic.
TOTAL_TEXTS = ["r1.txt", "r2.txt", "r3.txt", "c1.txt", "c2.txt", "c3.txt", "du.txt", "dd.txt"]
TEXTS = {
    "05.10.1985": "16 21 30 40 52 60 70 81 93",
    "10.10.1990": "16 21 31 40 50 60 70 80 93",
    "29.12.1999": "14 23 31 41 50 61 70 81 93",
    "05.01.2002": "13 22 30 40 51 60 70 80 9c",
    "01.01.2000": "12 23 30 42 50 60 70 80 9c",
    "22.02.2000": "1c 24 30 42 50 60 70 82 9c",
}
FAILING = {
    # date: (digits, row or None, error)
    "09.01.2000": ("912", "123-6", "'-' is not a valid integer value"),
    "04.01.2000": ("412", "77-1", "'-' is not a valid integer value"),
}


def run(*args):
    return subprocess.run([TOOL, *args], capture_output=True, text=True, encoding="utf-8")


def worked_object(date):
    digits, row, working, counts, rows, columns, rising, falling = WORKED[date]
    return {"date": date, "digits": digits, "row": row, "working": working, "counts": counts,
            "rows": rows, "columns": columns, "rising": rising, "falling": falling,
            "texts": [name + ".txt" for name in TEXTS[date].split()] + TOTAL_TEXTS}


class Json(unittest.TestCase):
    def charts(self, *args):
        result = run("--format", "json", *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        return [json.loads(line) for line in result.stdout.splitlines()]

    def test_worked_dates(self):
        self.assertEqual(self.charts(*WORKED), [worked_object(date) for date in WORKED])

    def test_iso_dates_give_the_same_charts(self):
        self.assertEqual(self.charts("1985-10-05"), [worked_object("05.10.1985")])

    def test_failing_dates_are_results(self):
        for date, (digits, row, error) in FAILING.items():
            with self.subTest(date=date):
                self.assertEqual(self.charts(date), [{"date": date, "digits": digits, "row": row, "error": error}])

    def test_texts_follow_the_counts(self):
        # Beyond the last item of a digit: its "... и более" text (nine ones).
        [chart] = self.charts("11.11.1911")
        self.assertEqual(chart["counts"][0], 9)
        self.assertEqual(chart["texts"][:9], ["16.txt", "20.txt", "30.txt", "41.txt", "51.txt", "61.txt", "71.txt",
                                              "80.txt", "91.txt"])
        self.assertEqual(chart["texts"][9:], TOTAL_TEXTS)

    def test_slash_pattern_fails_before_the_row(self):
        self.assertEqual(self.charts("--pattern", "dd/MM/yyyy", "05.10.1985"),
                         [{"date": "05/10/1985", "digits": "5/1/1985", "error": "'/' is not a valid integer value"}])

    def test_two_digit_year(self):
        [chart] = self.charts("--pattern=dd.MM.yy", "06.01.1985")
        self.assertEqual((chart["date"], chart["digits"], chart["row"]), ("06.01.85", "6185", "20288"))

    def test_quotes_and_controls_are_escaped(self):
        [chart] = self.charts("--pattern", "'\"\\\t' dd.MM.yyyy", "05.10.1985")
        self.assertEqual(chart["date"], "\"\\\t 05.10.1985")
        self.assertEqual(chart["error"], "'\"' is not a valid integer value")

    def test_a_character_to_escape_anywhere_in_a_text(self):
        # Texts are checked eight bytes at a time: the character lands in
        # every place of a word, in short and long texts, before and after
        # the date. DEL and "é" go through as they are.
        for character in ['"', "\\", "\x01", "\x1f", "\x7f", "é"]:
            for before in range(17):
                for text, pattern in [("x" * before + character + "05.10.1985",
                                       "'" + "x" * before + character + "'dd.MM.yyyy"),
                                      ("5.10.85" + "x" * before + character,
                                       "d.MM.yy'" + "x" * before + character + "'")]:
                    with self.subTest(text=text):
                        [chart] = self.charts("--pattern", pattern, "05.10.1985")
                        self.assertEqual((chart["date"], chart["digits"]),
                                         (text, text.replace(".", "").replace("0", "")))

    def test_range_across_month_and_year_end(self):
        dates = [chart["date"] for chart in self.charts("30.12.1999..02.01.2000", "2000-02-28..2000-03-01")]
        self.assertEqual(dates, ["30.12.1999", "31.12.1999", "01.01.2000", "02.01.2000",
                                 "28.02.2000", "29.02.2000", "01.03.2000"])

    def test_json_tool_reads_every_line(self):
        result = run("--format", "json", "01.01.1999..31.12.2001")
        self.assertEqual(len(result.stdout.splitlines()), 365 * 3 + 1)  # 2000 is a leap year
        subprocess.run([sys.executable, "-m", "json.tool", "--json-lines"], input=result.stdout, text=True,
                       check=True, capture_output=True)


class Csv(unittest.TestCase):
    def test_worked_and_failing_dates(self):
        result = run("--format", "csv", "05.10.1985", "09.01.2000")
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = list(csv.DictReader(io.StringIO(result.stdout, newline="")))
        self.assertEqual(len(rows), 2)
        good, bad = rows
        self.assertEqual((good["date"], good["digits"], good["row"], good["error"]),
                         ("05.10.1985", "511985", "29111910", ""))
        self.assertEqual([good[f"count{d}"] for d in range(1, 10)], ["6", "1", "0", "0", "2", "0", "0", "1", "3"])
        self.assertEqual([good[k] for k in ("row1", "row2", "row3", "column1", "column2", "column3",
                                             "rising", "falling")], ["6", "4", "3", "7", "2", "4", "2", "11"])
        self.assertEqual((bad["digits"], bad["row"], bad["w1"], bad["error"]),
                         ("912", "123-6", "", "'-' is not a valid integer value"))

    def test_fields_with_commas_and_quotes_are_quoted(self):
        result = run("--format", "csv", "--pattern", "dd,MM\"yyyy", "05.10.1985")
        [row] = list(csv.DictReader(io.StringIO(result.stdout, newline="")))
        self.assertEqual(row["date"], "05,10\"1985")
        self.assertEqual(row["error"], "',' is not a valid integer value")


class Text(unittest.TestCase):
    def test_worked_date(self):
        result = run("05.10.1985")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.splitlines()[:14], [
            "05.10.1985", "Цифры даты: 511985", "Второй ряд: 29111910",
            "     6  0  0", "     1  2  1", "     0  0  3",
            "Строка 1:    6", "Строка 2:    4", "Строка 3:    3",
            "Столбец 1:   7", "Столбец 2:   2", "Столбец 3:   4",
            "Диаг. восх.: 2", "Диаг. спад.: 11"])

    def test_texts_are_listed_by_caption(self):
        result = run("22.02.2000", "09.01.2000")
        self.assertEqual(result.returncode, 0)
        good, bad = result.stdout.split("\n\n")[:2]
        self.assertEqual(good.splitlines()[14:], [
            "Тексты:",
            "  1 - характер: Характеристика",
            "  2 - энергия: Четыре и более",
            "  3 - интерес к наукам: Нет",
            "  4 - здоровье: Две и более",
            "  5 - логика и интуиция: Нет",
            "  6 - физический труд: Нет",
            "  7 - везение: Нет",
            "  8 - чувство долга: Две и более",
            "  9 - память/ясновидение: Характеристика",
            "  Первая - 1, 4, 7 - целеустремленность",
            "  Вторая - 2, 5, 8 - качество семьянина",
            "  Третья - 3, 6, 9 - стабильность",
            "  Первый - 1, 2, 3 - самооценка",
            "  Второй - 4, 5, 6 - обеспечение семьи",
            "  Третий - 7, 8, 9 - сила таланта",
            "  Восходящая - 3, 5, 7 - плотская",
            "  Спадающая - 1, 5, 9 - духовная"])
        # A failed chart lists none.
        self.assertNotIn("Тексты:", bad)

    def test_failing_date(self):
        result = run("09.01.2000")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.splitlines()[:4], [
            "09.01.2000", "Цифры даты: 912", "Второй ряд: 123-6", "Ошибка: '-' is not a valid integer value."])

    def test_help(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn("Usage: virdana-chart", result.stdout)


# The conditions of the text on marriage (fam.txt), as its reader applies them.
MARRIAGE_CONDITIONS = {
    "row2": lambda a, b: "both-high" if a >= 5 and b >= 5 else
                         "one-high-one-low" if max(a, b) >= 5 and min(a, b) <= 2 else None,
    "row3": lambda a, b: "far-apart" if abs(a - b) >= 3 else "close",
    "rising": lambda a, b: "far-apart" if abs(a - b) >= 3 else "close",
    "column1": lambda a, b: "both-high" if a >= 8 and b >= 8 else None,
}
TOTAL_VALUES = {
    "row1": lambda c: c["rows"][0], "row2": lambda c: c["rows"][1], "row3": lambda c: c["rows"][2],
    "column1": lambda c: c["columns"][0], "column2": lambda c: c["columns"][1],
    "column3": lambda c: c["columns"][2], "rising": lambda c: c["rising"], "falling": lambda c: c["falling"],
}
# A Windows command line holds 32,767 characters: the tool under wine is
# given the dates in runs that fit.
ARGUMENT_BUDGET = 30000


def in_runs(dates):
    part, size = [], 0
    for date in dates:
        if size + len(date) + 1 > ARGUMENT_BUDGET and len(part) % 2 == 0:
            yield part
            part, size = [], 0
        part.append(date)
        size += len(date) + 1
    if part:
        yield part


class Compare(unittest.TestCase):
    def lines(self, *args):
        result = run("--compare", "--format", "json", *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        return [json.loads(line) for line in result.stdout.splitlines()]

    def test_random_pairs_give_the_numbers_of_separate_charts(self):
        rng = random.Random(1985)
        first_day = datetime.date(1900, 1, 1).toordinal()
        days = [first_day + rng.randrange(73049) for _ in range(20000)]  # to 31.12.2099
        dates = [datetime.date.fromordinal(day).strftime("%d.%m.%Y") for day in days]
        compared, alone = [], []
        for part in in_runs(dates):
            compared += self.lines(*part)
            result = run("--format", "json", *part)
            self.assertEqual(result.returncode, 0, result.stderr)
            alone += [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual(len(compared), 10000)
        failed_pairs = 0
        for i, pair in enumerate(compared):
            charts = [dict(alone[2 * i]), dict(alone[2 * i + 1])]
            for chart in charts:
                chart.pop("texts", None)
            self.assertEqual([pair["first"], pair["second"]], charts)
            failed = [key for key, chart in zip(("first", "second"), charts) if "error" in chart]
            if failed:
                failed_pairs += 1
                self.assertEqual([f["date"] for f in pair["failures"]], failed)
                self.assertNotIn("totals", pair)
                continue
            a, b = charts
            self.assertEqual(pair["counts"], [{"first": x, "second": y, "difference": y - x}
                                              for x, y in zip(a["counts"], b["counts"])])
            self.assertEqual(pair["totals"], {key: {"first": value(a), "second": value(b),
                                                    "difference": value(b) - value(a)}
                                              for key, value in TOTAL_VALUES.items()})
            self.assertEqual([m["total"] for m in pair["marriage"]], list(MARRIAGE_CONDITIONS))
            for m in pair["marriage"]:
                x, y = TOTAL_VALUES[m["total"]](a), TOTAL_VALUES[m["total"]](b)
                self.assertEqual((m["first"], m["second"], m["difference"]), (x, y, y - x))
                self.assertEqual(m["condition"], MARRIAGE_CONDITIONS[m["total"]](x, y), m)
        # Dates from 2000 on that have no chart are among them.
        self.assertGreater(failed_pairs, 0)

    def test_worked_pair_as_text(self):
        result = run("--compare", "05.10.1985", "29.12.1999")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0], "Сравнение 05.10.1985 и 29.12.1999")
        self.assertEqual(lines[2:5], ["Первая дата: 05.10.1985", "Цифры даты: 511985", "Второй ряд: 29111910"])
        self.assertIn("     6*  0*  0       4*  1*  0", lines)
        self.assertIn("Спадающая диагональ: 11 и 8, разница -3", lines)
        self.assertEqual(lines[-4:], [
            "Строка 2 (2, 5, 8): 4 и 4, разница 0 — текст не выделяет такого сочетания",
            "Строка 3 (3, 6, 9): 3 и 6, разница +3 — расходятся на 3 и более",
            "Восходящая диагональ (3, 5, 7): 2 и 1, разница -1 — близки: разница меньше 3",
            "Столбец 1 (1, 2, 3): 7 и 8, разница +1 — текст не выделяет такого сочетания"])

    def test_a_date_with_no_chart_in_a_pair(self):
        [pair] = self.lines("05.10.1985", "09.01.2000")
        self.assertEqual(pair["failures"], [{
            "date": "second", "message": "'-' is not a valid integer value.",
            "explanation": "У этой даты квадрата нет: третье рабочее число выходит отрицательным, "
                           "а знак минуса — не цифра."}])
        self.assertEqual(pair["first"]["counts"], WORKED["05.10.1985"][3])
        text = run("--compare", "05.10.1985", "09.01.2000").stdout
        self.assertIn("\nВторая дата: '-' is not a valid integer value. У этой даты квадрата нет", text)
        self.assertIn("\nКвадрат первой даты:\n     6   0   0\n", text)
        self.assertIn("\nСтрока 1: 6\n", text)

    def test_usage_errors(self):
        cases = {
            "odd count": (["05.10.1985", "29.12.1999", "01.01.2000"], "pairs"),
            "one date": (["05.10.1985"], "pairs"),
            "csv": (["--format", "csv", "05.10.1985", "29.12.1999"], "text or json"),
            "reading": (["--format=reading", "05.10.1985", "29.12.1999"], "text or json"),
            "range": (["01.01.2000..02.01.2000", "05.10.1985"], "'01.01.2000..02.01.2000'"),
        }
        for name, (args, named) in cases.items():
            with self.subTest(name):
                result = run("--compare", *args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertEqual(len(result.stderr.splitlines()), 1)
                self.assertIn(named, result.stderr)


class BadArguments(unittest.TestCase):
    def test_bad_arguments(self):
        cases = {
            "not a date": (["05.10.1985", "yesterday"], "'yesterday'"),
            "no such day": (["31.02.2001"], "'31.02.2001'"),
            "year 0": (["01.01.0000"], "'01.01.0000'"),
            "year 10000": (["10000-01-01"], "'10000-01-01'"),
            "reversed range": (["02.01.2000..01.01.2000"], "'02.01.2000..01.01.2000'"),
            "half a range": (["01.01.2000.."], "'01.01.2000..'"),
            "unknown option": (["--colour", "05.10.1985"], "'--colour'"),
            "unknown format": (["--format", "xml", "05.10.1985"], "'xml'"),
            "missing value": (["05.10.1985", "--format"], "'--format'"),
            "bad pattern": (["--pattern", "dd.MM.yyyy hh", "05.10.1985"], "'dd.MM.yyyy hh'"),
            "no date": ([], "no date"),
            "people and a date": (["--people", "people.json", "05.10.1985"], "--people"),
            "people without a file": (["--people"], "'--people'"),
        }
        for name, (args, named) in cases.items():
            with self.subTest(name):
                result = run(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertEqual(len(result.stderr.splitlines()), 1)
                self.assertIn(named, result.stderr)


class People(unittest.TestCase):
    """--people FILE: each person's chart is the plain run's chart of the
    same date, with the name put first."""
    PEOPLE = [("Иванов, Пётр \"Петя\"", "1985-10-05"), ("Анна", "1999-12-29"), ("Анна", "2000-01-09")]

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        self.file = self.write("people.json", json.dumps(
            {"format": "virdana-people", "version": 1,
             "people": [{"id": f"p{i}", "name": name, "date": date, "note": "заметка"}
                        for i, (name, date) in enumerate(self.PEOPLE)]}, ensure_ascii=False))
        self.dates = [date for _, date in self.PEOPLE]

    def write(self, name, text):
        path = os.path.join(self.folder, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path

    def output(self, *args):
        result = run(*args)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return result.stdout

    def test_json(self):
        lines = self.output("--format", "json", "--people", self.file).splitlines()
        plain = self.output("--format", "json", *self.dates).splitlines()
        self.assertEqual(len(lines), len(self.PEOPLE))
        for line, plain_line, (name, _) in zip(lines, plain, self.PEOPLE):
            chart = json.loads(line)
            self.assertEqual(list(chart)[0], "name")
            self.assertEqual(chart.pop("name"), name)
            self.assertEqual(chart, json.loads(plain_line))

    def test_text(self):
        blocks = self.output("--people", self.file).split("\n\n")
        plain = self.output(*self.dates).split("\n\n")
        self.assertEqual(blocks, [f"Имя: {name}\n{block}" for (name, _), block in zip(self.PEOPLE, plain)] + [""])

    def test_csv(self):
        text = self.output("--format", "csv", "--people", self.file)
        plain = list(csv.reader(io.StringIO(self.output("--format", "csv", *self.dates), newline="")))
        rows = list(csv.reader(io.StringIO(text, newline="")))
        self.assertTrue(text.startswith("name,date,digits,"))
        self.assertIn('"Иванов, Пётр ""Петя""",05.10.1985,', text)
        self.assertEqual(rows, [["name"] + plain[0]] + [[name] + row for (name, _), row in zip(self.PEOPLE, plain[1:])])

    def test_reading(self):
        text = self.output("--format", "reading", "--people", self.file)
        readings = [self.output("--format", "reading", date) for date in self.dates]
        self.assertEqual(text, "\n".join(f"Имя: {name}\n{reading}" for (name, _), reading in zip(self.PEOPLE, readings)))

    def test_pattern_makes_the_date_text(self):
        lines = self.output("--format", "json", "--pattern", "yyyy-MM-dd", "--people", self.file).splitlines()
        self.assertEqual([json.loads(line)["date"] for line in lines], self.dates)

    def test_no_people(self):
        empty = self.write("empty.json", '{"format": "virdana-people", "version": 1, "people": []}')
        self.assertEqual(self.output("--people", empty), "")
        self.assertEqual(self.output("--format", "csv", "--people", empty).splitlines(),
                         ["name," + self.output("--format", "csv", "01.01.2000").splitlines()[0]])

    def test_bad_files(self):
        bad_date = self.write("bad.json", '{"format": "virdana-people", "version": 1, "people": '
                              '[{"name": "А", "date": "1985-10-05"}, {"name": "Б", "date": "1985-02-30"}]}')
        missing = os.path.join(self.folder, "missing.json")
        cases = [
            (bad_date, f"virdana-chart: {bad_date}: Запись 2: дата «1985-02-30» не существует."),
            (self.write("empty", ""), f"virdana-chart: {self.folder}/empty: Файл пуст."),
            (missing, f"virdana-chart: cannot read {missing}: "),
            (self.folder, f"virdana-chart: cannot read {self.folder}: "),
        ]
        for path, message in cases:
            with self.subTest(path=path):
                result = run("--people", path)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertEqual(len(result.stderr.splitlines()), 1)
                self.assertTrue(result.stderr.startswith(message), result.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=1)
