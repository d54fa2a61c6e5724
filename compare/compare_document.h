// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compare/comparison.h"
#include "reading/reading_composer.h"

#include <QString>

// The comparison laid out as rich text: the part on marriage that the
// window shows, and the whole document that is printed and saved as PDF.

// The four totals of the text on marriage, each with both values, the
// condition that holds and the paragraph of fam.txt on it, read through
// `read` each time; for a pair with a date that has no chart, why nothing
// is compared.
QString marriageHtml(const compare::Comparison &comparison, const reading::TextReader &read);

// "Сравнение 05.10.1985 и 29.12.1999"
QString comparisonTitle(const compare::Comparison &comparison);

// The whole comparison: both dates, their squares side by side with the
// differing counts marked, the totals with their differences, and the part
// on marriage.
QString comparisonHtml(const compare::Comparison &comparison, const reading::TextReader &read);
