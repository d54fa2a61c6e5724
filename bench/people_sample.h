// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A card index of many people for the benchmarks, the same on every run and
// every machine: Russian names (surname and first name, some with ё) and
// dates from 1900 to 2099, ordered as the program keeps them.

#include "people/people_file.h"

#include <string>
#include <vector>

namespace bench {

inline constexpr int kSamplePeople = 10000;

std::vector<people::Person> samplePeople(int count = kSamplePeople);

// Writes samplePeople() as the program writes its file; false when it
// cannot be written. Folders on the way are made.
bool writeSamplePeople(const std::string &fileName, int count = kSamplePeople);

} // namespace bench
