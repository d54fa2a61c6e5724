// SPDX-License-Identifier: GPL-3.0-or-later
#include "people_sample.h"

#include "people/people_changes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>

namespace bench {

namespace {

// The two forms of one surname; samplePeople takes the female one for a woman and the male one for
// a man.
struct Surname {
    const char *male;
    const char *female;
};

// Twenty-four pairs, drawn with pick(kSurnames.size()), so each index in 0..23 can come up.
constexpr std::array<Surname, 24> kSurnames{{
    {"Иванов", "Иванова"},     {"Смирнов", "Смирнова"},   {"Кузнецов", "Кузнецова"}, {"Попов", "Попова"},
    {"Васильев", "Васильева"}, {"Петров", "Петрова"},     {"Соколов", "Соколова"},   {"Михайлов", "Михайлова"},
    {"Новиков", "Новикова"},   {"Фёдоров", "Фёдорова"},   {"Морозов", "Морозова"},   {"Волков", "Волкова"},
    {"Алексеев", "Алексеева"}, {"Лебедев", "Лебедева"},   {"Семёнов", "Семёнова"},   {"Егоров", "Егорова"},
    {"Павлов", "Павлова"},     {"Козлов", "Козлова"},     {"Степанов", "Степанова"}, {"Николаев", "Николаева"},
    {"Орлов", "Орлова"},       {"Андреев", "Андреева"},   {"Макаров", "Макарова"},   {"Ёлкин", "Ёлкина"},
}};

constexpr std::array<const char *, 16> kMaleNames{"Александр", "Алексей", "Андрей", "Артём", "Борис", "Василий",
                                                   "Дмитрий", "Евгений", "Иван", "Игорь", "Михаил", "Николай",
                                                   "Олег", "Пётр", "Сергей", "Фёдор"};

constexpr std::array<const char *, 16> kFemaleNames{"Анна", "Алёна", "Валентина", "Галина", "Дарья", "Екатерина",
                                                     "Елена", "Ирина", "Ксения", "Людмила", "Мария", "Наталья",
                                                     "Ольга", "Светлана", "Татьяна", "Юлия"};

// Given only to every fifth person, those whose index is a multiple of five.
constexpr std::array<const char *, 4> kNotes{"коллега", "двоюродный брат жены", "соседи по даче", "одноклассник"};

// Days in a month by the Gregorian rule, e.g. February 1900 has 28 (divisible by 100, not by 400)
// and February 2000 has 29; month must be 1..12 or the table is read out of range.
int daysIn(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

} // namespace

std::vector<people::Person> samplePeople(int count)
{
    // mt19937's sequence is fixed by the standard, unlike the library's
    // distributions, so the raw numbers are taken apart by hand.
    std::mt19937 random(20261216);
    // A number in 0..n-1 from one raw draw by remainder; n must not be zero.
    const auto pick = [&random](std::uint32_t n) { return static_cast<int>(random() % n); };
    std::vector<people::Person> all;
    // A negative count reserves nothing, and the loop below then makes no one.
    all.reserve(static_cast<std::size_t>(std::max(count, 0)));
    static constexpr char kHex[] = "0123456789abcdef";
    // Every value comes from the one generator in a fixed order of draws, so moving, adding or
    // removing a pick changes every person after it.
    for (int i = 0; i < count; ++i) {
        people::Person person;
        // The id is 32 lowercase hexadecimal characters, one draw for each.
        for (int digit = 0; digit < 32; ++digit)
            person.id += kHex[pick(16)];
        const Surname &surname = kSurnames[static_cast<std::size_t>(pick(kSurnames.size()))];
        const bool female = pick(2) == 1;
        const char *first = female ? kFemaleNames[static_cast<std::size_t>(pick(kFemaleNames.size()))]
                                   : kMaleNames[static_cast<std::size_t>(pick(kMaleNames.size()))];
        person.name = std::string(female ? surname.female : surname.male) + " " + first;
        // Years 1900 + 0..199, that is 1900 to 2099.
        person.date.year = 1900 + pick(200);
        person.date.month = 1 + pick(12);
        // The day is drawn after the year and month, so that 29 February comes up only in a leap
        // year.
        person.date.day = 1 + pick(static_cast<std::uint32_t>(daysIn(person.date.year, person.date.month)));
        // The note's draw is taken only for these people, so it shifts the sequence only after
        // them.
        if (i % 5 == 0)
            person.note = kNotes[static_cast<std::size_t>(pick(kNotes.size()))];
        all.push_back(std::move(person));
    }
    // A stable sort keeps people that comesBefore ranks as equal in the order they were made, so
    // the result stays the same from run to run.
    std::stable_sort(all.begin(), all.end(), people::comesBefore);
    return all;
}

bool writeSamplePeople(const std::string &fileName, int count)
{
    // A bare file name has no parent path, and no folder is made for it.
    const std::filesystem::path path(fileName);
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = people::writePeopleJson(samplePeople(count));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the flush: false when opening or writing failed.
    return static_cast<bool>(file.flush());
}

} // namespace bench
