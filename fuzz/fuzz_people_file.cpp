// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a people file: the reader must never crash, and whatever it
// reads must come back the same once written out and read again, so that
// saving a file never changes the people in it. Imported into a small index,
// and again, it adds each name and date once and never twice.
#include "people/people_changes.h"
#include "people/people_file.h"

#include <set>
#include <utility>
#include <vector>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const people::ReadResult read = people::readPeople(bytes);
    if (!read.ok()) {
        // One sentence, ending in a full stop, and nothing half read.
        check(read.people.empty());
        check(read.error.back() == '.' && read.error.find('\n') == std::string::npos);
        return 0;
    }
    const people::ReadResult again = people::readPeople(people::writePeopleJson(read.people));
    check(again.ok());
    check(again.people == read.people);
    check(!people::writePeopleCsv(read.people).empty());

    std::vector<people::Person> kept{{"k1", "Анна", {1985, 10, 5}, ""}};
    const people::ImportResult first = people::importPeople(kept, read.people);
    check(first.additions.size() + static_cast<std::size_t>(first.alreadyKept) == read.people.size());
    for (const people::Change &change : first.additions)
        people::apply(kept, change);
    people::assignMissingIds(kept);
    people::sortPeople(kept);
    std::set<std::pair<std::string, chart::CivilDate>> seen;
    for (const people::Person &person : kept)
        check(seen.emplace(person.name, person.date).second);
    // The index written out still reads; importing the file again adds nobody.
    check(people::readPeople(people::writePeopleJson(kept)).ok());
    check(people::importPeople(kept, read.people).additions.empty());
    return 0;
}
