#include "program_globals.h"

QString VersionText;
QString ProgramDir;
