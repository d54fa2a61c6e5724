#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the command a desktop launcher runs for a desktop entry's Exec key
when it is started with no files, one argument per line.

    desktop_exec.py ENTRY.desktop

Follows freedesktop.org's desktop entry format: a value's escapes (\\s \\n \\t \\r
\\\\) first, then the quoting of arguments, then the field codes: with no files
%f %F %u %U expand to nothing, %% is a percent sign, and the deprecated
codes are dropped; the codes for the icon, name and location are not
expected here and fail.
"""
import sys

VALUE_ESCAPES = {'s': ' ', 'n': '\n', 't': '\t', 'r': '\r', '\\': '\\'}
QUOTED_ESCAPES = '"`$\\'
FILE_FIELD_CODES = 'fFuU'
DEPRECATED_FIELD_CODES = 'dDnNvm'


def exec_value(path):
    group = None
    with open(path, encoding='utf-8') as entry:
        for line in entry:
            line = line.rstrip('\n')
            if line.startswith('['):
                group = line
            elif group == '[Desktop Entry]' and line.startswith('Exec='):
                return line[len('Exec='):]
    sys.exit(f'{path}: no Exec key in [Desktop Entry]')


def unescape_value(value):
    text, i = [], 0
    while i < len(value):
        if value[i] == '\\' and i + 1 < len(value) and value[i + 1] in VALUE_ESCAPES:
            text.append(VALUE_ESCAPES[value[i + 1]])
            i += 2
        else:
            text.append(value[i])
            i += 1
    return ''.join(text)


def split_arguments(command):
    arguments, i = [], 0
    while i < len(command):
        if command[i] == ' ':
            i += 1
            continue
        word = []
        if command[i] == '"':
            i += 1
            while True:
                if i == len(command):
                    sys.exit('Exec: a quoted argument is not closed')
                if command[i] == '"':
                    i += 1
                    break
                if command[i] == '\\' and i + 1 < len(command) and command[i + 1] in QUOTED_ESCAPES:
                    i += 1
                word.append(command[i])
                i += 1
        else:
            while i < len(command) and command[i] != ' ':
                word.append(command[i])
                i += 1
        arguments.append(''.join(word))
    return arguments


def expand_field_codes(argument):
    text, i = [], 0
    while i < len(argument):
        if argument[i] != '%':
            text.append(argument[i])
            i += 1
            continue
        code = argument[i + 1] if i + 1 < len(argument) else ''
        if code == '%':
            text.append('%')
        elif code not in FILE_FIELD_CODES + DEPRECATED_FIELD_CODES:
            sys.exit(f'Exec: unknown field code %{code}')
        i += 2
    return ''.join(text)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    arguments = [expand_field_codes(argument)
                 for argument in split_arguments(unescape_value(exec_value(sys.argv[1])))]
    arguments = [argument for argument in arguments if argument]
    if not arguments:
        sys.exit('Exec: no program')
    for argument in arguments:
        if '\n' in argument:
            sys.exit('Exec: an argument holds a line break')
        print(argument)


if __name__ == '__main__':
    main()
