// SPDX-License-Identifier: GPL-3.0-or-later
#include "people/people_file.h"

#include "people/json_document.h"

#include <cstdio>
#include <optional>
#include <unordered_set>

namespace people {

using json::CodePoint;
using json::decodeUtf8;
using json::Kind;
using json::SyntaxError;

namespace {

// Stripped before parsing and written at the start of every CSV export.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// How much of a bad value a message quotes, in code points.
constexpr std::size_t kQuotedLength = 40;

// The code points of a text known to be well-formed UTF-8.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit visit)
{
    // Each step advances by the decoded length, which is nonzero only for well-formed input; the
    // caller must guarantee that.
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = decodeUtf8(text, i);
        visit(c.value);
        i += c.length;
    }
}

std::size_t codePointCount(std::string_view text)
{
    std::size_t count = 0;
    // Counts code points, not bytes: "Анна" is 8 bytes but counts 4.
    forEachCodePoint(text, [&count](char32_t) { ++count; });
    return count;
}

// C0, DEL and C1: characters that are not seen, that a screen or a
// spreadsheet shows as boxes or acts upon.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Unicode's White_Space characters: a name of these alone looks empty.
bool isWhiteSpace(char32_t c)
{
    // The same list as Unicode's White_Space property, including NEL (U+0085), no-break spaces and
    // the ideographic space.
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

// A value from the file as a message quotes it: on one line and short.
std::string quoted(std::string_view text)
{
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = decodeUtf8(text, i);
        // A text longer than 40 code points keeps its first 40, followed by "…".
        if (++count > kQuotedLength) {
            out += "…";
            break;
        }
        // Control characters become '?' so that a quoted value cannot break the message's line.
        if (isControl(c.value))
            out.push_back('?');
        else
            out.append(text.substr(i, c.length));
        i += c.length;
    }
    return out;
}

std::string codePointName(char32_t c)
{
    char buffer[16];
    // Prints at least four upper-case hex digits: 0x7 gives "U+0007", 0x1F600 gives "U+1F600".
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// ---------------------------------------------------------------- dates

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must be 1–12; readDate checks that before calling. February gives 29 in 2024 and
    // 2000, and 28 in 1900.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool allDigits(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    // Empty text gives false, so "-01-01" fails the date's form test.
    return !text.empty();
}

int number(std::string_view digits)
{
    // There is no overflow check; callers pass at most 9 digits for a version and 4 for a year.
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// ---------------------------------------------------------------- messages

std::string inRecord(std::size_t record, std::string_view what)
{
    return "Запись " + std::to_string(record) + ": " + std::string(what);
}

// Where a file stops being JSON, as an editor counts: lines from 1 and
// characters within the line from 1.
std::string syntaxMessage(std::string_view text, const SyntaxError &error)
{
    // Truncated and TooDeep messages leave out the position.
    switch (error.what) {
    case SyntaxError::Truncated:
        return "Файл обрывается на середине.";
    case SyntaxError::TooDeep:
        return "Это не картотека Вирданы: в файле больше " + std::to_string(json::kMaxDepth)
            + " уровней вложенных скобок.";
    case SyntaxError::Unexpected:
        break;
    }
    // Columns count code points, so a two-byte Cyrillic letter takes one column. An error at the
    // third character of the second line reads "строке 2, позиция 3".
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < error.at;) {
        const CodePoint c = decodeUtf8(text, i);
        if (c.value == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
        i += c.length;
    }
    return "Файл не в формате JSON: ошибка в строке " + std::to_string(line) + ", позиция "
        + std::to_string(column) + ".";
}

// ---------------------------------------------------------------- the file

// A person's fields where the record has them.
struct Fields {
    // Value positions from one record, each empty when its key is absent. All keys are gathered
    // before any value is read, so a repeated key is refused first.
    std::optional<std::size_t> id, name, date, note;
};

class PeopleReader {
public:
    explicit PeopleReader(std::string_view text) : m_document(text) {}

    // The people of a document already known to be JSON; empty error when read.
    std::string read(std::size_t top, std::vector<Person> &people)
    {
        if (m_document.kindAt(top) != Kind::Object)
            return "Это не картотека Вирданы: файл не начинается с «{».";
        std::optional<std::size_t> format, version, list;
        std::string error;
        // Unknown keys are skipped. Returning false on a repeated known key stops the walk.
        m_document.forEachMember(top, [&](const std::string &key, std::size_t at) {
            std::optional<std::size_t> *field = key == "format" ? &format
                : key == "version"                               ? &version
                : key == "people"                                ? &list
                                                                 : nullptr;
            if (field && *field) {
                error = "Поле \"" + key + "\" встречается в файле дважды.";
                return false;
            }
            if (field)
                *field = at;
            return true;
        });
        if (!error.empty())
            return error;
        if (!format)
            return "Это не картотека Вирданы: нет поля \"format\".";
        // The format is checked before the version, so some other JSON file gets the "not this
        // kind of file" message, not a version error.
        if (m_document.kindAt(*format) != Kind::String || m_document.stringAt(*format) != kFormatName)
            return "Это не картотека Вирданы: поле \"format\" не равно \"virdana-people\".";
        if (!version)
            return "В файле нет номера версии формата (поле \"version\").";
        error = checkVersion(*version);
        if (!error.empty())
            return error;
        if (!list)
            return "В файле нет списка людей (поле \"people\").";
        if (m_document.kindAt(*list) != Kind::Array)
            return "Список людей (поле \"people\") должен быть в квадратных скобках.";

        std::unordered_set<std::string> ids;
        std::size_t record = 0;
        // Records are numbered from 1 in messages. The first bad record stops the walk, and its
        // error is returned.
        m_document.forEachElement(*list, [&](std::size_t at) {
            ++record;
            Person person;
            error = readPerson(at, record, person);
            if (!error.empty())
                return false;
            // A copied record keeps its id: the later copy gets a new one
            // from the program rather than the whole file being refused.
            if (!person.id.empty() && !ids.insert(person.id).second)
                person.id.clear();
            people.push_back(std::move(person));
            return true;
        });
        return error;
    }

private:
    std::string checkVersion(std::size_t at)
    {
        const Kind kind = m_document.kindAt(at);
        // A quoted version gets its own message, because "1" in quotes is a likely slip.
        if (kind == Kind::String)
            return "Номер версии формата (поле \"version\") должен быть числом без кавычек.";
        if (kind != Kind::Number)
            return "Номер версии формата (поле \"version\") должен быть целым числом.";
        const std::string_view text = m_document.numberAt(at);
        // Any fraction or exponent is refused, even "1.0" or "1e0".
        if (text.find_first_of(".eE") != std::string_view::npos)
            return "Номер версии формата (поле \"version\") должен быть целым числом.";
        // Leading zeros cannot occur, since Syntax refuses them. At most 9 digits keeps number()
        // below 2^31.
        if (text[0] == '-' || text == "0" || text.size() > 9)
            return "Неверный номер версии формата: " + quoted(text) + ".";
        const int version = number(text);
        // Older or equal versions are read alike; only a newer one is refused.
        if (version > kFormatVersion)
            return "Файл записан более новой версией Вирданы (формат " + std::to_string(version)
                + "), эта версия читает формат " + std::to_string(kFormatVersion) + ".";
        return {};
    }

    std::string readPerson(std::size_t at, std::size_t record, Person &person)
    {
        // Fields are checked in a fixed order: name, date, note, then id. The first problem found
        // is the one reported.
        if (m_document.kindAt(at) != Kind::Object)
            return "Запись " + std::to_string(record) + " должна быть в фигурных скобках.";
        Fields fields;
        std::string error;
        m_document.forEachMember(at, [&](const std::string &key, std::size_t valueAt) {
            std::optional<std::size_t> *field = key == "id" ? &fields.id
                : key == "name"                              ? &fields.name
                : key == "date"                              ? &fields.date
                : key == "note"                              ? &fields.note
                                                             : nullptr;
            if (field && *field) {
                error = inRecord(record, "поле \"" + key + "\" встречается дважды.");
                return false;
            }
            if (field)
                *field = valueAt;
            return true;
        });
        if (!error.empty())
            return error;

        if (!fields.name)
            return inRecord(record, "нет имени (поле \"name\").");
        if (m_document.kindAt(*fields.name) != Kind::String)
            return inRecord(record, "имя (поле \"name\") должно быть строкой в кавычках.");
        person.name = m_document.stringAt(*fields.name);
        error = checkName(person.name, record);
        if (!error.empty())
            return error;

        if (!fields.date)
            return inRecord(record, "нет даты рождения (поле \"date\").");
        if (m_document.kindAt(*fields.date) != Kind::String)
            return inRecord(record, "дата (поле \"date\") должна быть строкой в кавычках.");
        error = readDate(m_document.stringAt(*fields.date), record, person.date);
        if (!error.empty())
            return error;

        if (fields.note) {
            if (m_document.kindAt(*fields.note) != Kind::String)
                return inRecord(record, "заметка (поле \"note\") должна быть строкой в кавычках.");
            person.note = m_document.stringAt(*fields.note);
            error = checkNote(person.note, record);
            if (!error.empty())
                return error;
        }

        if (fields.id) {
            if (m_document.kindAt(*fields.id) != Kind::String)
                return inRecord(record, "код записи (поле \"id\") должен быть строкой в кавычках.");
            person.id = m_document.stringAt(*fields.id);
            // The id is read last, so checkId's result is returned as it stands.
            error = checkId(person.id, record);
        }
        return error;
    }

    static std::string checkName(std::string_view name, std::size_t record)
    {
        // The length is checked first, so an over-long name is refused for length, whatever it
        // holds.
        if (codePointCount(name) > kMaxNameLength)
            return inRecord(record, "имя длиннее " + std::to_string(kMaxNameLength) + " знаков.");
        bool blank = true;
        std::optional<char32_t> control;
        forEachCodePoint(name, [&](char32_t c) {
            // Starts true, so an empty name also counts as blank. A name of one tab is blank, but
            // "Анна\t" reports U+0009.
            blank = blank && isWhiteSpace(c);
            if (isControl(c) && !control)
                control = c;
        });
        if (blank)
            return inRecord(record, "имя не заполнено.");
        if (control)
            return inRecord(record, "в имени есть непечатаемый символ " + codePointName(*control) + ".");
        return {};
    }

    static std::string checkNote(std::string_view note, std::size_t record)
    {
        // An empty note passes.
        if (codePointCount(note) > kMaxNoteLength)
            return inRecord(record, "заметка длиннее " + std::to_string(kMaxNoteLength) + " знаков.");
        std::optional<char32_t> control;
        forEachCodePoint(note, [&](char32_t c) {
            // Line breaks and tabs are how a note is laid out.
            if (isControl(c) && c != '\n' && c != '\r' && c != '\t' && !control)
                control = c;
        });
        if (control)
            return inRecord(record, "в заметке есть непечатаемый символ " + codePointName(*control) + ".");
        return {};
    }

    static std::string checkId(std::string_view id, std::size_t record)
    {
        // Only ASCII letters, digits and hyphens are allowed. Any byte of a non-ASCII character
        // fails this test. An empty id passes.
        for (const char c : id) {
            const bool allowed =
                (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
            if (!allowed)
                return inRecord(record,
                                "в коде записи (поле \"id\") допустимы только латинские буквы, цифры и дефис.");
        }
        // Measured in bytes, which equal characters once the loop above has passed.
        if (id.size() > 64)
            return inRecord(record, "код записи (поле \"id\") длиннее 64 знаков.");
        return {};
    }

    static std::string readDate(std::string_view text, std::size_t record, chart::CivilDate &date)
    {
        const std::string quote = "дата «" + quoted(text) + "» ";
        // yyyy-MM-dd; a year of more digits is a form right but out of range.
        const std::size_t dash = text.find('-');
        // "1990-07-15" has its dash at 4, length 10, and a second dash at 7. "12345-01-01" passes
        // the form test, then is refused as out of range. "990-01-01" is refused as the wrong
        // form.
        const bool form = dash != std::string_view::npos && text.size() == dash + 6 && text[dash + 3] == '-'
            && allDigits(text.substr(0, dash)) && allDigits(text.substr(dash + 1, 2))
            && allDigits(text.substr(dash + 4, 2));
        if (!form || dash < 4)
            return inRecord(record, quote + "записана не в виде ГГГГ-ММ-ДД.");
        const std::string_view year = text.substr(0, dash);
        // A year of 0000 is refused here as out of range.
        if (dash > 4 || number(year) < 1)
            return inRecord(record, quote + "вне пределов от 0001 до 9999 года.");
        // Month and day sit at fixed offsets, since the checks above fixed the dash at 4.
        const int y = number(year), m = number(text.substr(5, 2)), d = number(text.substr(8, 2));
        if (m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
            return inRecord(record, quote + "не существует.");
        date = {y, m, d};
        return {};
    }

    json::Document m_document;
};

// ---------------------------------------------------------------- writing

void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            out += "\\u00";
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

void appendCsvField(std::string &out, std::string_view text)
{
    // A field is quoted only if it holds a comma, quote, CR or LF, and quotes inside are doubled.
    // For example, Иванов, "Ваня" is written as "Иванов, ""Ваня""". A tab leaves the field
    // unquoted.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void appendPadded(std::string &out, int value, int width)
{
    char buffer[16];
    // Zero-pads to `width` without cutting wider values: 12 with width 4 gives "0012".
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    out += buffer;
}

} // namespace

ReadResult readPeople(std::string_view bytes)
{
    ReadResult result;
    // Returns `result` with the error set. Every refusal goes through here.
    const auto refuse = [&result](std::string error) {
        result.error = std::move(error);
        return result;
    };
    if (bytes.size() > kMaxFileBytes)
        return refuse("Файл больше " + std::to_string(kMaxFileBytes >> 20) + " МБ — это не картотека Вирданы.");
    // Tested before the UTF-8 check, so a UTF-16 file gets a message that names its encoding.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return refuse("Файл в кодировке UTF-16, а картотека Вирданы хранится в UTF-8.");
    // A NUL byte is well-formed UTF-8 but found only in binary files.
    if (!json::isWellFormedUtf8(bytes) || bytes.find('\0') != std::string_view::npos)
        return refuse("Файл не в кодировке UTF-8 — это не картотека Вирданы.");
    std::string_view text = bytes;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    if (text.empty())
        return refuse("Файл пуст.");

    json::Syntax syntax(text);
    const std::size_t top = syntax.skipSpace(0);
    if (top == text.size())
        return refuse("Файл пуст: в нём одни пробелы и переводы строк.");
    // The whole text is checked before any reading. Document::endOf dereferences valueEnd without
    // testing it, and this check is what lets it do so.
    const auto end = syntax.valueEnd(top);
    if (!end)
        return refuse(syntaxMessage(text, syntax.error()));
    // Anything other than white space after the one top value is refused, and its position is
    // reported.
    if (const std::size_t after = syntax.skipSpace(*end); after != text.size())
        return refuse(syntaxMessage(text, {SyntaxError::Unexpected, after}));

    std::string error = PeopleReader(text).read(top, result.people);
    if (!error.empty()) {
        // A refused file returns no people, never the records read before the error.
        result.people.clear();
        return refuse(std::move(error));
    }
    return result;
}

std::string isoDate(chart::CivilDate date)
{
    std::string out;
    // {2024, 3, 5} gives "2024-03-05".
    appendPadded(out, date.year, 4);
    out.push_back('-');
    appendPadded(out, date.month, 2);
    out.push_back('-');
    appendPadded(out, date.day, 2);
    return out;
}

std::string writePeopleJson(const std::vector<Person> &people)
{
    // A fixed layout with one record per line. It writes the format name and current version that
    // readPeople checks, and every record includes its id and its note, even an empty one.
    std::string out = "{\n  \"format\": ";
    appendJsonString(out, kFormatName);
    out += ",\n  \"version\": " + std::to_string(kFormatVersion) + ",\n  \"people\": [";
    for (std::size_t i = 0; i < people.size(); ++i) {
        const Person &person = people[i];
        out += i == 0 ? "\n    {\"id\": " : ",\n    {\"id\": ";
        appendJsonString(out, person.id);
        out += ", \"name\": ";
        appendJsonString(out, person.name);
        out += ", \"date\": \"" + isoDate(person.date) + "\", \"note\": ";
        appendJsonString(out, person.note);
        out.push_back('}');
    }
    // An empty list is written as "[]".
    out += people.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::string writePeopleCsv(const std::vector<Person> &people)
{
    // Starts with a UTF-8 byte order mark and a header line. Rows end in CRLF, dates are written
    // day.month.year as in 05.03.2024, and ids are left out.
    std::string out(kByteOrderMark);
    out += "name,date,note\r\n";
    for (const Person &person : people) {
        appendCsvField(out, person.name);
        out.push_back(',');
        appendPadded(out, person.date.day, 2);
        out.push_back('.');
        appendPadded(out, person.date.month, 2);
        out.push_back('.');
        appendPadded(out, person.date.year, 4);
        out.push_back(',');
        appendCsvField(out, person.note);
        out += "\r\n";
    }
    return out;
}

} // namespace people
