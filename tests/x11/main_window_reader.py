#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window as a screen reader finds it over AT-SPI.

Starts the real program on the X session that run_under_x.sh
--accessibility gives it, tells it a screen reader listens, types dates into
the picker with xdotool as a user would, and reads the application's tree
with pyatspi, the client Orca uses: the grids' names, the cells, the totals
and the captions that label their values.

    main_window_reader.py PATH-TO-VIRDANA

Each check is a function of its own that takes the running window; STEPS
says which checks run before any date is typed and after each date.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0  # seconds, for the program to come up and to follow a date


class Failure(Exception):
    pass


def expect(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: {actual!r}, expected {expected!r}")


def wait_until(condition, what, timeout=TIMEOUT):
    """Polls condition() until it gives something true; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


class Window:
    """The running program and its main window's accessible tree."""

    def __init__(self, program):
        self.process = subprocess.Popen([program], env=dict(os.environ))
        self.app = wait_until(self._find_app, "the program on the AT-SPI bus")
        self.frame = wait_until(self._find_frame, "the main window on the AT-SPI bus")

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:  # an application that went away meanwhile
                continue
        return None

    def _find_frame(self):
        for child in self.app:
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME and child.name == "Вирдана":
                return child
        return None

    def walk(self):
        """Everything in the window but the menu bar and the grids' cells
        (read through the table interface), depth first, as (object, role,
        name)."""
        # Events the program sends meanwhile wait in the client until its
        # main loop runs; left there, they slow every later call.
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        pending = [self.frame]
        nodes = []
        while pending:
            node = pending.pop()
            if node is None:
                continue
            role = node.getRole()
            nodes.append((node, role, node.name))
            if role not in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TABLE):
                pending.extend(reversed(list(node)))
        return nodes

    def find(self, role, name=None, name_start=None, nodes=None):
        """The one object of a role with that name or name start, from the
        tree as it is now or as walk() gave it."""
        nodes = self.walk() if nodes is None else nodes
        found = [node for node, node_role, node_name in nodes if node_role == role
                 and (name is None or node_name == name)
                 and (name_start is None or node_name.startswith(name_start))]
        if len(found) != 1:
            described = "; ".join(f"{pyatspi.Role(node_role)} {node_name!r}" for _, node_role, node_name in nodes)
            raise Failure(f"{len(found)} objects of role {pyatspi.Role(role)} named {name or name_start!r}, "
                          f"expected one; the window has: {described}")
        return found[0]

    def table(self, name):
        return self.find(pyatspi.ROLE_TABLE, name)

    def cell_names(self, table_name):
        """A grid's cell names by digit 1..9 (1 4 7 / 2 5 8 / 3 6 9)."""
        table = self.table(table_name).queryTable()
        return [table.getAccessibleAt((digit - 1) % 3, (digit - 1) // 3).name for digit in range(1, 10)]

    def type_keys(self, *keys):
        """Keys pressed on the window's keyboard focus, as a user presses them."""
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)

    def type_date(self, date):
        """Types dd.mm.yyyy into the picker: the year first, then the month,
        then the day, so that the way there passes only dates that chart."""
        day, month, year = date.split(".")
        picker = self.find(pyatspi.ROLE_COMBO_BOX, "Дата рождения")
        picker.queryComponent().grabFocus()
        self.type_keys("Left", "Left", "Right", "Right", *year, "Left", *month, "Left", *day)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


# The value labels: caption, then the value's name for 05.10.1985.
CAPTIONS = ["Цифры даты:", "Второй ряд:", "Строка 1", "Строка 2", "Строка 3", "Столбец 1", "Столбец 2",
            "Столбец 3", "Диаг. восх.", "Диаг. спад."]


def check_grid_names(window):
    window.table("Расположение цифр")
    window.table("Квадрат")


def check_layout_cells(window):
    expect(window.cell_names("Расположение цифр"), [str(digit) for digit in range(1, 10)], "layout grid")


def check_hidden_headers_silent(window):
    for name in ("Расположение цифр", "Квадрат"):
        table = window.table(name).queryTable()
        for column in range(table.nColumns):
            header = table.getColumnHeader(column)
            expect(header.name if header else "", "", f"{name}: header of column {column}")
        for row in range(table.nRows):
            header = table.getRowHeader(row)
            expect(header.name if header else "", "", f"{name}: header of row {row}")


def check_cells_before_a_chart(window):
    expect(window.cell_names("Квадрат"), [f"{digit}: нет данных" for digit in range(1, 10)], "cells at start-up")


def check_values_before_a_chart(window):
    nodes = window.walk()
    for name in ["Цифры даты: нет данных", "Второй ряд: нет данных", "Строка 1: 0", "Диаг. спад.: 0"]:
        window.find(pyatspi.ROLE_LABEL, name, nodes=nodes)


def check_captions_label_values(window):
    nodes = window.walk()
    for caption_text in CAPTIONS:
        caption = window.find(pyatspi.ROLE_LABEL, caption_text, nodes=nodes)
        value = window.find(pyatspi.ROLE_LABEL, name_start=caption_text.rstrip(":") + ": ", nodes=nodes)
        labelled_by = [relation.getTarget(0).name for relation in value.getRelationSet()
                       if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        expect(labelled_by, [caption_text], f"labelled-by of {value.name!r}")
        label_for = [relation.getTarget(0).name for relation in caption.getRelationSet()
                     if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR]
        expect(label_for, [value.name], f"label-for of {caption_text!r}")


def check_chart_cells(window):
    expected = ["1: шесть раз, Шесть и более", "2: один раз, Одна", "3: нет, Нет", "4: нет, Нет",
                "5: два раза, Две", "6: нет, Нет", "7: нет, Нет", "8: один раз, Одна", "9: три раза, Три и более"]
    # The names follow the date on the bus as soon as the window shows it.
    wait_until(lambda: window.cell_names("Квадрат") == expected,
               f"the cells of 05.10.1985; they read {window.cell_names('Квадрат')}")


def check_chart_values(window):
    nodes = window.walk()
    for name in ["Цифры даты: 511985", "Второй ряд: 29111910", "Строка 1: 6", "Строка 2: 4", "Строка 3: 3",
                 "Столбец 1: 7", "Столбец 2: 2", "Столбец 3: 4", "Диаг. восх.: 2", "Диаг. спад.: 11"]:
        window.find(pyatspi.ROLE_LABEL, name, nodes=nodes)


def check_totals_keep_their_reading(window):
    # The reading of a total, which its tooltip names, stays its description.
    row = window.find(pyatspi.ROLE_LABEL, "Строка 1: 6")
    if "целеустремленность" not in row.description:
        raise Failure(f"description of 'Строка 1: 6': {row.description!r}")


MESSAGE_START = "'-' is not a valid integer value."


def mapped_windows(window):
    """The program's windows that are mapped, by X window id."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(window.process.pid)],
                           capture_output=True, text=True).stdout.split()
    return set(found)


def check_typing_field_by_field(window):
    """From start-up, 1 January 2000, the date typed field by field: the day
    makes 05.01.2000 and the month 05.10.2000, which have no chart. The
    message says so in the window and is heard, no dialog is mapped, and
    the year typed on reaches the date meant."""
    windows = mapped_windows(window)
    picker = window.find(pyatspi.ROLE_COMBO_BOX, "Дата рождения")
    picker.queryComponent().grabFocus()
    window.type_keys("5")
    message = wait_until(lambda: any(role == pyatspi.ROLE_LABEL and name.startswith(MESSAGE_START)
                                     for _, role, name in window.walk()),
                         "the message of 05.01.2000 in the window")
    expect(bool(message), True, "message shown")
    window.type_keys("Right", "1", "0", "Right", "1", "9", "8", "5")
    wait_until(lambda: any(name == "Цифры даты: 511985" for _, _, name in window.walk()),
               "05.10.1985 charted after the typing")
    expect(mapped_windows(window), windows, "the program's mapped windows")
    expect([name for _, role, name in window.walk() if role == pyatspi.ROLE_LABEL and name.startswith(MESSAGE_START)],
           [], "messages left after a good date")


# (date typed before the checks, or None for the window as it starts; checks)
STEPS = [
    (None, [check_grid_names, check_layout_cells, check_hidden_headers_silent, check_cells_before_a_chart,
            check_values_before_a_chart, check_captions_label_values]),
    (None, [check_typing_field_by_field]),
    ("05.10.1985", [check_chart_cells, check_chart_values, check_captions_label_values,
                    check_totals_keep_their_reading]),
]


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PATH-TO-VIRDANA", file=sys.stderr)
        return 2
    # What a screen reader does when it starts: it says so on the
    # accessibility bus, and Qt opens its tree to it.
    subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    window = Window(sys.argv[1])
    failures = []
    try:
        for date, checks in STEPS:
            if date:
                window.type_date(date)
            for check in checks:
                try:
                    check(window)
                    print(f"PASS {date or 'start-up'}: {check.__name__}")
                except Failure as failure:
                    failures.append(check.__name__)
                    print(f"FAIL {date or 'start-up'}: {check.__name__}: {failure}")
    finally:
        window.close()
    if failures:
        print(f"{len(failures)} failed: {', '.join(failures)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
