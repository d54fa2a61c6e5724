#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The compare window under wine: every test of it, the PDF saved into a
# folder with Cyrillic letters and spaces, which is read back here with
# pdftotext.
#   compare_pdf.sh EMULATOR TST_COMPARE_WINDOW WORK_FOLDER
set -euo pipefail
emulator=$1 test=$2 work=$3
rm -rf "$work"
folder="$work/Мои сравнения"
mkdir -p "$folder"
VIRDANA_PDF_FOLDER="Z:$(printf '%s' "$folder" | tr / '\\')" "$emulator" "$test"
pdf="$folder/Сравнение 05.10.1985 и 29.12.1999.pdf"
[ -s "$pdf" ] || { echo "no PDF in $folder"; exit 1; }
text=$(pdftotext -enc UTF-8 "$pdf" - | tr '\n' ' ' | tr -s ' ')
for want in "Сравнение 05.10.1985 и 29.12.1999" "Первая дата: 05.10.1985" "Цифры даты: 29121999" \
    "Строка 3 (3, 6, 9): 3 и 6, разница +3" "Близкие суммы означают сходный образ жизни"; do
    grep -qF -- "$want" <<<"$text" || { echo "missing from the PDF: $want"; exit 1; }
done
echo "the PDF reads back: $pdf"
