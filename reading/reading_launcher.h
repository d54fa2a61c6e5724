// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// Opens the reading window when the main window asks for it, built on
// first use so that start-up pays nothing for it, and keeps it following
// the main window's date while it is open.
void connectReadingWindow(TForm1 *form);
