// SPDX-License-Identifier: GPL-3.0-or-later
// Does what a reference item does, from wherever the probe is put: works out
// ProgramDir from the program's own path, writes it to the file named by
// VIRDANA_PROBE_RECORD, and starts the viewer on ProgramDir + "\data\th.txt".
#include "program_location.h"
#include "program_paths.h"
#include "reference_menus.h"
#include "run_notepad.h"

#include <QFile>

int main()
{
    const QString programDir = programDirectory(platform::executablePath(), platform::pathSeparators());
    QFile record(qEnvironmentVariable("VIRDANA_PROBE_RECORD"));
    if (!record.open(QIODevice::WriteOnly) || record.write(programDir.toUtf8()) < 0)
        return 1;
    record.close();
    RunNotepad(referencePath(programDir, "\\data\\th.txt"));
    return 0;
}
