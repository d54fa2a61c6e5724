// SPDX-License-Identifier: GPL-3.0-or-later
#include "people_changes.h"

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <unordered_set>

namespace people {

namespace {

std::vector<Person>::iterator find(std::vector<Person> &people, const std::string &id)
{
    // Linear search that returns the first person with this id, or end().
    return std::find_if(people.begin(), people.end(), [&](const Person &p) { return p.id == id; });
}

// Decodes UTF-8 leniently: the names come from files already checked, or
// from the user's typing, but a broken byte must not stop sorting.
std::u32string decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The length is read from the lead byte's pattern: 110xxxxx gives 2, 1110xxxx gives 3,
        // 11110xxx gives 4. A stray continuation byte or F8 and above gives 0.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off at the end of the text becomes U+FFFD, and only one byte is consumed.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask 0x7F >> length keeps the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for
        // 3, 0x07 for 4.
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        bool good = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            good = good && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(good ? c : U'\uFFFD');
        // After a bad continuation byte, only the lead byte is consumed, so the next byte is
        // decoded afresh.
        i += good ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

char32_t fold(char32_t c)
{
    // Ё and ё are handled first, because Ё (U+0401) also lies in the range below.
    if (c == U'Ё' || c == U'ё')
        return U'е';
    // Shifts to lower case: ASCII A–Z, Cyrillic А–Я, and Latin-1 À–Þ except × (U+00D7). For
    // example, Я (U+042F) becomes я (U+044F).
    if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    // Ѐ–Џ (U+0400–U+040F) lie 0x50 below their lower-case forms ѐ–џ.
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

std::string_view trimmed(std::string_view text)
{
    // Only spaces and tabs are trimmed. A text made only of them gives an empty view.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

void apply(std::vector<Person> &people, const Change &change)
{
    const auto at = find(people, change.person.id);
    // An Add is dropped when the id is already there, so replaying the same Add twice adds one
    // person.
    if (change.kind == Change::Kind::Add) {
        if (at == people.end())
            people.push_back(change.person);
        return;
    }
    if (at == people.end())
        return;
    switch (change.kind) {
    // Add is already handled above; this case keeps the switch covering every kind.
    case Change::Kind::Add: break;
    case Change::Kind::Remove: people.erase(at); break;
    case Change::Kind::Rename: at->name = change.person.name; break;
    case Change::Kind::Redate: at->date = change.person.date; break;
    case Change::Kind::Renote: at->note = change.person.note; break;
    }
}

std::string newId()
{
    // One engine per thread, seeded once from two random_device draws packed into 64 bits.
    static thread_local std::mt19937_64 random{std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32)};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id(32, '0');
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < id.size(); ++i) {
        // Each 64-bit draw yields 16 hex digits, lowest nibble first. So 32 digits take two draws,
        // and a draw ending in 0x3A gives 'a' and then '3'.
        if (i % 16 == 0)
            bits = random();
        id[i] = kHex[bits & 0xF];
        bits >>= 4;
    }
    return id;
}

void assignMissingIds(std::vector<Person> &people)
{
    std::unordered_set<std::string> seen;
    for (Person &person : people) {
        // The first holder of an id keeps it. Later duplicates and empty ids get a new id, which
        // is also recorded. So a later person who already holds that new id is renumbered in turn.
        if (person.id.empty() || !seen.insert(person.id).second) {
            person.id = newId();
            seen.insert(person.id);
        }
    }
}

std::u32string foldedName(std::string_view utf8Name)
{
    std::u32string name = decode(utf8Name);
    std::transform(name.begin(), name.end(), name.begin(), fold);
    return name;
}

bool comesBefore(const Person &a, const Person &b)
{
    const std::u32string left = foldedName(a.name);
    const std::u32string right = foldedName(b.name);
    // Names that fold alike are ordered by their bytes, and then by date. So "анна" and "Анна"
    // still have a fixed order.
    return std::tie(left, a.name, a.date) < std::tie(right, b.name, b.date);
}

void sortPeople(std::vector<Person> &people)
{
    // Each name is folded once up front, not twice per comparison as comesBefore would do.
    std::vector<std::pair<std::u32string, std::size_t>> keys;
    keys.reserve(people.size());
    for (std::size_t i = 0; i < people.size(); ++i)
        keys.emplace_back(foldedName(people[i].name), i);
    // The stable sort keeps entries with the same folded name, name and date in their list order.
    std::stable_sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
        return std::tie(a.first, people[a.second].name, people[a.second].date)
            < std::tie(b.first, people[b.second].name, people[b.second].date);
    });
    std::vector<Person> sorted;
    sorted.reserve(people.size());
    for (const auto &key : keys)
        sorted.push_back(std::move(people[key.second]));
    people = std::move(sorted);
}

ImportResult importPeople(const std::vector<Person> &kept, const std::vector<Person> &incoming)
{
    // The views point into the names of `kept` and `incoming`, which both outlive this call.
    std::set<std::pair<std::string_view, chart::CivilDate>> known;
    for (const Person &person : kept)
        known.emplace(trimmed(person.name), person.date);
    ImportResult result;
    for (const Person &person : incoming) {
        // Incoming people are recorded too. So if the file lists "Анна " and "Анна" with one date,
        // the second counts as already kept. Names match by exact bytes, not folded.
        if (!known.emplace(trimmed(person.name), person.date).second) {
            ++result.alreadyKept;
            continue;
        }
        Change change{Change::Kind::Add, person};
        change.person.name = std::string(trimmed(person.name));
        // Any id from the imported file is dropped in favour of a new one.
        change.person.id = newId();
        result.additions.push_back(std::move(change));
    }
    return result;
}

} // namespace people
