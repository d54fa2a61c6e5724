// SPDX-License-Identifier: GPL-3.0-or-later
#include "access_keys.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QWidget>

namespace {

// Returns the index of the caption's character to mark, or -1 when no letter or digit in it is
// free. Letters are compared lower-cased, so "A" taken in one caption blocks "a" in another.
qsizetype pickLetter(const QString &caption, const QSet<QChar> &used)
{
    auto isFree = [&](qsizetype i) { return caption[i].isLetterOrNumber() && !used.contains(caption[i].toLower()); };
    if (!caption.isEmpty() && isFree(0))
        return 0;
    for (qsizetype i = 1; i < caption.size(); ++i) {
        if (!caption[i - 1].isLetterOrNumber() && isFree(i))
            return i;
    }
    // Last resort, any free letter or digit. For "Открыть файл" with "о" and "ф" taken, the
    // word-start pass finds nothing and this pass picks "т".
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (isFree(i))
            return i;
    }
    return -1;
}

} // namespace

void assignAccessKeys(QWidget *menuBarOrMenu)
{
    // One set per call, so letters repeat across menus but never within one. A caption that
    // already carries "&" is left as it is, and its letter is not added here.
    QSet<QChar> used;
    for (QAction *action : menuBarOrMenu->actions()) {
        if (action->isSeparator())
            continue;
        QString caption = action->text();
        if (!caption.contains(u'&')) {
            const qsizetype at = pickLetter(caption, used);
            if (at >= 0) {
                used.insert(caption[at].toLower());
                caption.insert(at, u'&');
                action->setText(caption);
            }
        }
        // Each submenu starts its own set of used letters.
        if (QMenu *submenu = action->menu())
            assignAccessKeys(submenu);
    }
}
