// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the user does to the kept people, as changes that can be replayed on
// another copy of the list: the file may have been changed by another
// running copy of the program since it was read, and saving applies this
// copy's changes to what the file holds then, so that neither copy's work
// is lost. Plain C++, shared with the tests and the fuzz target.

#include "people/people_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace people {

struct Change {
    enum class Kind { Add, Remove, Rename, Redate, Renote };
    Kind kind = Kind::Add;
    Person person; // Add: the whole person; otherwise its id and the new value
};

// Applies a change by the person's id. A change to a person that is no
// longer there (removed by another copy) is dropped; adding a person whose
// id is there already replaces nothing and is dropped too.
void apply(std::vector<Person> &people, const Change &change);

// A new id: 32 hexadecimal digits, random.
std::string newId();

// Gives every person without an id, or with one that an earlier person in
// the list has, a new one.
void assignMissingIds(std::vector<Person> &people);

// The name as people are ordered and found: lower case, ё as е, so that
// "Ёлкина" sorts and is found with "елкина".
std::u32string foldedName(std::string_view utf8Name);

// Russian order by folded name, then by name as written, then by date.
bool comesBefore(const Person &a, const Person &b);
// Puts a list in that order, folding each name once.
void sortPeople(std::vector<Person> &people);

// Adds the people of an imported file that are not kept yet; a person is
// kept already when one with the same name (as written, spaces around it
// ignored) and the same date is. Returns the changes that add them, in the
// file's order, each with a new id.
struct ImportResult {
    std::vector<Change> additions;
    int alreadyKept = 0;
};
ImportResult importPeople(const std::vector<Person> &kept, const std::vector<Person> &incoming);

} // namespace people
