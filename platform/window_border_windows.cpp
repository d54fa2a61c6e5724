// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_border.h"

#include <QWidget>

#include <windows.h>

namespace platform {

void setSingleFixedBorder(QWidget *window, QSize size)
{
    // A window of fixed size would lose its maximise button; this one keeps
    // it, and its border refuses dragging (below).
    window->setMinimumSize(size);
    window->resize(size);
}

bool singleFixedBorderEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const MSG *msg = static_cast<const MSG *>(message);
    if (msg->message == WM_NCHITTEST) {
        const LRESULT hit = DefWindowProcW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
        if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT) {
            *result = HTBORDER; // an edge that does not size the window
            return true;
        }
    } else if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_SIZE) {
        *result = 0; // the system menu's "Size"
        return true;
    }
    return false;
}

} // namespace platform
