#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reading window under wine: opened by its shortcut,
# a PDF saved into a folder with Cyrillic letters and spaces, which is
# read back here with pdftotext.
#   reading_pdf.sh EMULATOR TST_READING_WINDOW WORK_FOLDER
set -euo pipefail
emulator=$1 test=$2 work=$3
rm -rf "$work"
folder="$work/Мои разборы"
mkdir -p "$folder"
VIRDANA_PDF_FOLDER="Z:$(printf '%s' "$folder" | tr / '\\')" \
    "$emulator" "$test" pdfReadsBack
pdf="$folder/Разбор 05.10.1985.pdf"
[ -s "$pdf" ] || { echo "no PDF in $folder"; exit 1; }
text=$(pdftotext -enc UTF-8 "$pdf" - | tr '\n' ' ' | tr -s ' ')
for want in "Разбор 05.10.1985" "Цифры даты: 511985" "1 - характер: Шесть и более (6)" \
    "Строка 1 - целеустремленность: 6" "Спадающая диагональ - духовная: 11"; do
    grep -qF -- "$want" <<<"$text" || { echo "missing from the PDF: $want"; exit 1; }
done
echo "the PDF reads back: $pdf"
