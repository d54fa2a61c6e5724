// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_cli.h"

#include "arguments.h"
#include "compare_format.h"
#include "output.h"
#include "people_input.h"
#include "reading_format.h"
#include "writer.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

std::string_view usage()
{
    return "Usage: virdana-chart [--format text|json|csv|reading] [--pattern PATTERN] DATE...\n"
           "       virdana-chart [--format text|json|csv|reading] [--pattern PATTERN] --people FILE\n"
           "       virdana-chart --compare [--format text|json] [--pattern PATTERN] DATE DATE...\n"
           "\n"
           "Charts the Pythagorean square of each date, in the order given.\n"
           "\n"
           "  DATE               dd.MM.yyyy (05.10.1985) or yyyy-MM-dd (1985-10-05), years 1 to 9999,\n"
           "                     or FROM..TO, every date from FROM to TO inclusive\n"
           "  --people FILE      every person of a file of kept people that the program saved, in\n"
           "                     the file's order, each chart with the person's name: a line before\n"
           "                     it in text and reading, \"name\" in json, a first column in csv\n"
           "  --format FORMAT    text (the default), json (one object a line), csv, or reading:\n"
           "                     the whole reading with the reference texts, as the program's\n"
           "                     reading window copies it\n"
           "  --pattern PATTERN  how a date becomes the charted date text (default dd.MM.yyyy):\n"
           "                     d dd M MM yy yyyy, text in single quotes, other characters as they are\n"
           "  --compare          takes the dates in pairs and compares each pair's charts: the\n"
           "                     counts and the totals side by side with their differences, and\n"
           "                     the four totals of the text on marriage (fam.txt) with the\n"
           "                     condition of the text that holds; single dates, no ranges\n"
           "  --help             this text\n"
           "\n"
           "Each chart names the reference texts that apply to it, one per digit, then the rows,\n"
           "columns and diagonals: their captions in text, their file names (\"texts\") in json.\n"
           "A date whose calculation fails is reported in the output; the exit status is 0.\n"
           "A reference text that cannot be read is named on standard error, with exit status 1;\n"
           "so is a people file that cannot be read or is not one, with what is wrong in it.\n"
           "A bad argument is reported on standard error, with exit status 2.\n";
}

namespace {

bool writeAll(std::FILE *file, const Output &out)
{
    // True only when every byte of the text was written.
    const std::string_view text = out.text();
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

} // namespace

int run(int argc, char *argv[], const std::filesystem::path &programFolder)
{
    // argv[0], the program's name, is skipped; the views point into argv, which lasts for the
    // whole run.
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = parseArguments(arguments, &error);
    if (!options) {
        // A bad argument ends the run with status 2, before anything goes to standard output.
        std::fprintf(stderr, "virdana-chart: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        // Help takes precedence over every other option and is written even when dates were given
        // too.
        std::fwrite(usage().data(), 1, usage().size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    // The order settles which mode wins: a people file, then --compare, then the reading format,
    // and only then the plain writers.
    if (options->peopleFile)
        return chartPeople(*options, programFolder);
    if (options->compare)
        return writeComparisons(*options);
    if (options->format == Format::Reading)
        return writeReadings(*options, programFolder);

    const Writer writer(options->format);
    Output out;
    // Room for twice the 64 KiB at which the loop below writes the text out and starts again.
    out.makeRoom(1 << 17);
    writer.begin(out);
    // One string reused for every date, cleared before each one is formatted.
    std::string dateText;
    for (const DateRange &range : options->dates) {
        // from never lies after to, as parseDateArgument refuses reversed ranges, so stepping one
        // day at a time always reaches to.
        for (chart::CivilDate date = range.from;; date = nextDay(date)) {
            dateText.clear();
            options->pattern.appendTo(dateText, date);
            writer.write(out, dateText);
            // Output is written out every 64 KiB, so a long range never holds all its charts in
            // memory at once.
            if (out.text().size() >= (1 << 16)) {
                if (!writeAll(stdout, out))
                    return 1;
                out.clear();
            }
            // The test comes after the write so that the last date is charted too; a single date,
            // where from equals to, writes one chart.
            if (date == range.to)
                break;
        }
    }
    if (!writeAll(stdout, out))
        return 1;
    // A write failure that shows only when the output is flushed still gives status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace cli
