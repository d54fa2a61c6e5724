#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the AppStream metadata installed under ROOT/usr agrees with
what is installed beside it and with the project, where appstreamcli does
not look: its launchable is the desktop entry named after its id, its names
and categories are the entry's, its newest release is VERSION, it provides
every command in bin and no other, and each screenshot's stated size is
that of the image of the same name in DOCS.
    metainfo_check.py ROOT VERSION DOCS
Prints what disagrees and exits with 1 if anything does."""
import configparser
import os
import struct
import sys
import xml.etree.ElementTree as ET

LANG = '{http://www.w3.org/XML/1998/namespace}lang'


def png_size(path):
    with open(path, 'rb') as image:
        header = image.read(24)
    if header[:8] != b'\x89PNG\r\n\x1a\n' or header[12:16] != b'IHDR':
        raise ValueError(f'{path} is not a PNG image')
    return struct.unpack('>II', header[16:24])


def main(root, version, docs):
    usr = os.path.join(root, 'usr')
    problems = []
    metainfo_dir = os.path.join(usr, 'share', 'metainfo')
    files = sorted(os.listdir(metainfo_dir))
    if len(files) != 1:
        return [f'share/metainfo holds {files}, not one file']
    component = ET.parse(os.path.join(metainfo_dir, files[0])).getroot()
    cid = component.findtext('id')

    launchables = [l.text for l in component.findall('launchable')]
    if launchables != [f'{cid}.desktop']:
        problems.append(f'launchable {launchables}, not the desktop entry {cid}.desktop')
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    if not entry.read(os.path.join(usr, 'share', 'applications', f'{cid}.desktop'), encoding='utf-8'):
        return problems + [f'no desktop entry {cid}.desktop']
    entry = entry['Desktop Entry']

    for lang, key in (('', 'Name'), ('ru', 'Name[ru]')):
        names = [n.text for n in component.findall('name') if n.get(LANG, '') == lang]
        if names != [entry.get(key)]:
            problems.append(f'name {names} against the desktop entry\'s {key}={entry.get(key)}')
    categories = {c.text for c in component.findall('categories/category')}
    entry_categories = set(filter(None, entry.get('Categories', '').split(';')))
    if categories != entry_categories:
        problems.append(f'categories {sorted(categories)} against the desktop entry\'s {sorted(entry_categories)}')

    releases = [r.get('version') for r in component.findall('releases/release')]
    if not releases or releases[0] != version:
        problems.append(f'the newest release is {releases[:1]}, not {version}')

    binaries = sorted(b.text for b in component.findall('provides/binary'))
    installed = sorted(os.listdir(os.path.join(usr, 'bin')))
    if binaries != installed:
        problems.append(f'provides the binaries {binaries}, but bin holds {installed}')

    for image in component.findall('screenshots/screenshot/image'):
        name = image.text.rsplit('/', 1)[-1]
        local = os.path.join(docs, name)
        if not os.path.isfile(local):
            problems.append(f'screenshot {image.text}: no {name} in docs')
            continue
        stated = (int(image.get('width', 0)), int(image.get('height', 0)))
        if stated != png_size(local):
            problems.append(f'screenshot {name} stated as {stated[0]}x{stated[1]}, '
                            f'but the image is {png_size(local)[0]}x{png_size(local)[1]}')
    return problems


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    found = main(*sys.argv[1:])
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)
