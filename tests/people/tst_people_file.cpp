// SPDX-License-Identifier: GPL-3.0-or-later
// The people file: what a good file gives, the sentence each bad one gets,
// and that what the program writes it reads back the same.
#include "people/people_file.h"

#include <QTest>

#include <string>
#include <vector>

using people::Person;
using People = std::vector<Person>;

// Registers the list of people with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can carry it as a data column.
Q_DECLARE_METATYPE(People)

namespace {

// A file of this format around the records given.
QByteArray file(const QByteArray &records)
{
    // Wraps the given records in the header the reader expects; an empty argument gives a valid
    // file with no people. The header is 54 characters long, so the first record starts at column
    // 55, and the column numbers in badFile_data count from there.
    return R"({"format": "virdana-people", "version": 1, "people": [)" + records + "]}";
}

// Joins the text to itself the given number of times; used to build strings exactly at a length
// limit and runs of brackets for the depth tests.
QByteArray repeated(const char *text, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// People as a failed comparison shows them.
QString describe(const People &list)
{
    // Prints each person on one line with id and note in square brackets, so an empty id or note
    // shows as "[]" and a failed QCOMPARE of two lists is readable.
    QStringList lines;
    for (const Person &p : list) {
        lines << QStringLiteral("[%1] %2 %3 [%4]")
                     .arg(QString::fromStdString(p.id), QString::fromStdString(p.name),
                          QString::fromStdString(people::isoDate(p.date)), QString::fromStdString(p.note));
    }
    return lines.join(QLatin1Char('\n'));
}

// Views the array's bytes without copying; the view lasts only as long as the array, which every
// caller keeps alive through the read.
std::string_view view(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

} // namespace

// Each slot runs as one test; a slot ending in _data fills rows that QTest feeds, one row at a
// time, to the slot of the same name without the suffix.
class TestPeopleFile : public QObject {
    Q_OBJECT

private slots:
    void goodFile_data();
    void goodFile();
    void badFile_data();
    void badFile();
    void fileOverTheSizeLimit();
    void writtenJson();
    void roundTrip();
    void csv();
};

void TestPeopleFile::goodFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<People>("expected");

    // A record with only a name and a date reads as this: an empty id and an empty note.
    const Person anna{"", "Анна", {1985, 10, 5}, ""};
    QTest::newRow("no people") << file("") << People{};
    QTest::newRow("name and date only") << file(R"({"name": "Анна", "date": "1985-10-05"})") << People{anna};
    // The byte-order mark, CR LF line ends and blank lines around and inside the JSON are all
    // passed over.
    QTest::newRow("byte-order mark, CR LF, blank lines")
        << "\xEF\xBB\xBF\r\n" + file("\r\n  {\"name\": \"Анна\", \"date\": \"1985-10-05\"}\r\n") + "\r\n\r\n"
        << People{anna};
    // Top-level keys and record keys may come in any order, and an empty note reads the same as a
    // missing one.
    QTest::newRow("fields in any order")
        << QByteArray(R"({"people": [{"date": "1985-10-05", "note": "", "name": "Анна"}], "version": 1,)"
                      R"( "format": "virdana-people"})")
        << People{anna};
    // Unknown fields are skipped whatever they hold: nested objects and arrays, null, booleans,
    // and numbers with signs, fractions and exponents.
    QTest::newRow("unknown fields of any kind")
        << QByteArray(R"({"format": "virdana-people", "version": 1, "saved": {"by": ["x", {"y": null}], "n": -0.5e-3},)"
                      R"( "people": [{"name": "Анна", "photo": null, "tags": ["a", true, false, 12, [{}]],)"
                      R"( "date": "1985-10-05", "height": 1.7E+2}]})")
        << People{anna};
    QTest::newRow("Cyrillic and emoji as they are")
        << file(R"({"id": "a-1", "name": "Пётр Ильич 🎻", "date": "1840-05-07", "note": "ёЁ 🇷🇺"})")
        << People{{"a-1", "Пётр Ильич 🎻", {1840, 5, 7}, "ёЁ 🇷🇺"}};
    QTest::newRow("escapes, surrogate pairs")
        << file(R"({"name": "O\"Neil \\ \/ \u0410\u043d\u043d\u0430 \ud83c\udfbb", "date": "1985-10-05",)"
                R"( "note": "line 1\nline 2\r\n\ttab \u00e9 \uD83D\uDE00"})")
        << People{{"", "O\"Neil \\ / Анна 🎻", {1985, 10, 5}, "line 1\nline 2\r\n\ttab é 😀"}};
    // The accepted range runs from year 1 to 9999, and 2000 is a leap year because it divides by
    // 400.
    QTest::newRow("first and last dates, 29 February 2000")
        << file(R"({"name": "A", "date": "0001-01-01"}, {"name": "B", "date": "9999-12-31"},)"
                R"( {"name": "C", "date": "2000-02-29"})")
        << People{{"", "A", {1, 1, 1}, ""}, {"", "B", {9999, 12, 31}, ""}, {"", "C", {2000, 2, 29}, ""}};
    // Only the third record loses its id, since the first already holds "x", and it then equals
    // anna; same name and date never merge records, and empty ids are not counted as repeats.
    QTest::newRow("a repeated id is cleared, namesakes kept")
        << file(R"({"id": "x", "name": "Анна", "date": "1985-10-05"}, {"id": "y", "name": "Анна", "date": "1985-10-05"},)"
                R"( {"id": "x", "name": "Анна", "date": "1985-10-05"}, {"id": "", "name": "Б", "date": "1990-01-01"},)"
                R"( {"id": "", "name": "В", "date": "1990-01-01"})")
        << People{{"x", "Анна", {1985, 10, 5}, ""}, {"y", "Анна", {1985, 10, 5}, ""}, anna,
                  {"", "Б", {1990, 1, 1}, ""}, {"", "В", {1990, 1, 1}, ""}};
    // Each Я takes two bytes in UTF-8, so a name of kMaxNameLength of them passing shows the limit
    // is not counted in bytes.
    const std::string longName = repeated("Я", int(people::kMaxNameLength)).toStdString();
    const std::string longNote = repeated("я", int(people::kMaxNoteLength)).toStdString();
    const std::string longId(64, 'f');
    QTest::newRow("name, note and id at their longest")
        << file(QByteArray::fromStdString(R"({"id": ")" + longId + R"(", "name": ")" + longName
                                          + R"(", "date": "1985-10-05", "note": ")" + longNote + "\"}"))
        << People{{longId, longName, {1985, 10, 5}, longNote}};
    // Sixty-three brackets inside the outer object make 64 levels, the deepest accepted; the "too
    // deep" row adds one more.
    QTest::newRow("nested to the limit")
        << QByteArray(R"({"format": "virdana-people", "version": 1, "people": [], "x": )" + repeated("[", 63)
                      + repeated("]", 63) + "}")
        << People{};
}

void TestPeopleFile::goodFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(People, expected);
    const people::ReadResult result = people::readPeople(view(bytes));
    // The error is compared first, so a failing row prints the reader's own sentence.
    QCOMPARE(QString::fromStdString(result.error), QString());
    QCOMPARE(describe(result.people), describe(expected));
    // The printed comparison comes first for its message; this one checks the Person values
    // themselves.
    QVERIFY(result.people == expected);
}

void TestPeopleFile::badFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray good = file(R"({"name": "Анна", "date": "1985-10-05", "note": "сестра"})");
    // Puts one record with the given fields first in the list, so errors in it name record 1 and
    // its first key's quote sits at column 56.
    const auto record = [](const QByteArray &fields) { return file("{" + fields + "}"); };
    // Puts the record under test after two good ones, so a record error must name it as number 3.
    const auto third = [](const QByteArray &fields) {
        return file(R"({"name": "А", "date": "2000-01-01"}, {"name": "Б", "date": "2000-01-01"}, {)" + fields + "}");
    };
    // One sentence with line and column; columns count characters, not bytes, starting from 1.
    const QString notJson = QStringLiteral("Файл не в формате JSON: ошибка в строке %1, позиция %2.");
    const QString truncated = QStringLiteral("Файл обрывается на середине.");
    const QString notUtf8 = QStringLiteral("Файл не в кодировке UTF-8 — это не картотека Вирданы.");

    // What is not JSON at all.
    QTest::newRow("empty") << QByteArray() << "Файл пуст.";
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << "Файл пуст.";
    QTest::newRow("white space only") << QByteArray(" \r\n\t\n") << "Файл пуст: в нём одни пробелы и переводы строк.";
    QTest::newRow("plain text") << QByteArray("Анна 05.10.1985\n") << notJson.arg(1).arg(1);
    QTest::newRow("error on line 3, counted in characters")
        << QByteArray("{\"format\": \"virdana-people\",\n \"version\": 1,\n \"people\": [{\"name\": \"Аня\" x}]}")
        << notJson.arg(3).arg(28);
    // The prefix ends with "[" at 54, the record takes 55 to 89 and its comma 90, so the error
    // falls on the closing "]" at 91: no trailing comma is allowed.
    QTest::newRow("comma before the bracket") << file(R"({"name": "А", "date": "2000-01-01"},)") << notJson.arg(1).arg(91);
    QTest::newRow("single quotes") << QByteArray("{'format': 1}") << notJson.arg(1).arg(2);
    QTest::newRow("text after the object") << good + "\n}" << notJson.arg(2).arg(1);
    // The column reported is the digit after the zero, 14, not the zero itself at 13.
    QTest::newRow("leading zero") << QByteArray(R"({"version": 01})") << notJson.arg(1).arg(14);
    QTest::newRow("line break inside a string") << QByteArray("{\"format\": \"virdana-\npeople\"}") << notJson.arg(1).arg(21);
    // In a record from record() the name's opening quote is column 64 and the backslash 65; all
    // three surrogate rows, lone first half, lone second half and reversed pair, point at that
    // first escape.
    QTest::newRow("lone first half of a pair") << record(R"("name": "\ud83c x")") << notJson.arg(1).arg(65);
    QTest::newRow("lone second half of a pair") << record(R"("name": "\udfbb")") << notJson.arg(1).arg(65);
    QTest::newRow("pair in the wrong order") << record(R"("name": "\udfbb\ud83c")") << notJson.arg(1).arg(65);
    // An unknown escape is reported one column later, at the letter after the backslash.
    QTest::newRow("unknown escape") << record(R"("name": "\x41")") << notJson.arg(1).arg(66);

    // Input that ends while any value is still open gets this one sentence with no position,
    // wherever it is cut.
    QTest::newRow("truncated after the brace") << QByteArray("{") << truncated;
    QTest::newRow("truncated in a key") << QByteArray(R"({"form)") << truncated;
    QTest::newRow("truncated after a key") << QByteArray(R"({"format")") << truncated;
    // Cut after "19", inside the date string.
    QTest::newRow("truncated in a string") << good.left(good.indexOf("1985") + 2) << truncated;
    QTest::newRow("truncated in an escape") << QByteArray(R"({"format": "\u04)") << truncated;
    QTest::newRow("truncated between halves of a pair") << QByteArray(R"({"format": "\ud83c\)") << truncated;
    QTest::newRow("truncated in a literal") << QByteArray(R"({"x": tr)") << truncated;
    QTest::newRow("truncated in a number") << QByteArray(R"({"version": 1.)") << truncated;
    // Cut right after the comma that follows the name.
    QTest::newRow("truncated after a comma") << good.left(good.indexOf("\"date\"")) << truncated;
    QTest::newRow("last brace missing") << good.chopped(1) + "\n" << truncated;

    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notUtf8;
    // A NUL byte gets the encoding sentence too, not a JSON error.
    QTest::newRow("NUL bytes") << QByteArray("{\0}", 3) << notUtf8;
    QTest::newRow("Latin-1") << record("\"name\": \"Andr\xE9\"") << notUtf8;
    // Overlong forms, surrogates encoded in UTF-8 and code points past U+10FFFF are refused like
    // any other bad byte sequence.
    QTest::newRow("overlong slash") << record("\"name\": \"\xC0\xAF\"") << notUtf8;
    QTest::newRow("surrogate in UTF-8") << record("\"name\": \"\xED\xA0\xBC\xED\xBE\xBB\"") << notUtf8;
    QTest::newRow("beyond U+10FFFF") << record("\"name\": \"\xF4\x90\x80\x80\"") << notUtf8;
    // Keeps only the first byte of the two-byte letter А; a letter cut short at the end counts as
    // bad encoding, not as truncation.
    QTest::newRow("cut in the middle of a letter") << good.left(good.indexOf("Анна") + 1) << notUtf8;
    // A UTF-16 byte-order mark gets its own sentence rather than the general encoding one.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE{\0\"\0", 6)
                            << "Файл в кодировке UTF-16, а картотека Вирданы хранится в UTF-8.";
    QTest::newRow("too deep")
        << QByteArray(R"({"format": "virdana-people", "version": 1, "people": [], "x": )" + repeated("[", 64)
                      + repeated("]", 64) + "}")
        << "Это не картотека Вирданы: в файле больше 64 уровней вложенных скобок.";

    // JSON, but not this format.
    QTest::newRow("an array") << QByteArray("[]") << "Это не картотека Вирданы: файл не начинается с «{».";
    // Any top-level value other than an object gets the same sentence.
    QTest::newRow("a string") << QByteArray("\"virdana-people\"") << "Это не картотека Вирданы: файл не начинается с «{».";
    QTest::newRow("no format") << QByteArray(R"({"version": 1, "people": []})")
                               << "Это не картотека Вирданы: нет поля \"format\".";
    QTest::newRow("another format") << QByteArray(R"({"format": "virdana-notes", "version": 1, "people": []})")
                                    << "Это не картотека Вирданы: поле \"format\" не равно \"virdana-people\".";
    // A format field of the wrong type gets the same sentence as one of the wrong value.
    QTest::newRow("format a number") << QByteArray(R"({"format": 1, "version": 1, "people": []})")
                                     << "Это не картотека Вирданы: поле \"format\" не равно \"virdana-people\".";
    // A repeated key is refused even when its first value is right.
    QTest::newRow("format twice")
        << QByteArray(R"({"format": "virdana-people", "format": "x", "version": 1, "people": []})")
        << "Поле \"format\" встречается в файле дважды.";
    QTest::newRow("no version") << QByteArray(R"({"format": "virdana-people", "people": []})")
                                << "В файле нет номера версии формата (поле \"version\").";
    QTest::newRow("version a string") << QByteArray(R"({"format": "virdana-people", "version": "1", "people": []})")
                                      << "Номер версии формата (поле \"version\") должен быть числом без кавычек.";
    QTest::newRow("version a fraction") << QByteArray(R"({"format": "virdana-people", "version": 1.5, "people": []})")
                                        << "Номер версии формата (поле \"version\") должен быть целым числом.";
    // A fraction and null share the whole-number sentence; only a quoted value gets the no-quotes
    // one.
    QTest::newRow("version null") << QByteArray(R"({"format": "virdana-people", "version": null, "people": []})")
                                  << "Номер версии формата (поле \"version\") должен быть целым числом.";
    // Zero and negative versions are named as invalid, not as older.
    QTest::newRow("version 0") << QByteArray(R"({"format": "virdana-people", "version": 0, "people": []})")
                               << "Неверный номер версии формата: 0.";
    QTest::newRow("version -1") << QByteArray(R"({"format": "virdana-people", "version": -1, "people": []})")
                                << "Неверный номер версии формата: -1.";
    // The version is checked before any record, so this file's bad name never gets a sentence.
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "virdana-people", "version": 2, "people": [{"name": 5}]})")
        << "Файл записан более новой версией Вирданы (формат 2), эта версия читает формат 1.";
    // The number is repeated as written, though it is larger than a signed 64-bit integer can
    // hold, and is called invalid rather than newer.
    QTest::newRow("version past any int")
        << QByteArray(R"({"format": "virdana-people", "version": 12345678901234567890, "people": []})")
        << "Неверный номер версии формата: 12345678901234567890.";
    QTest::newRow("no people") << QByteArray(R"({"format": "virdana-people", "version": 1})")
                               << "В файле нет списка людей (поле \"people\").";
    QTest::newRow("people an object") << QByteArray(R"({"format": "virdana-people", "version": 1, "people": {}})")
                                      << "Список людей (поле \"people\") должен быть в квадратных скобках.";

    // A record that cannot be kept, named by its place in the list.
    QTest::newRow("record a string") << file(R"({"name": "А", "date": "2000-01-01"}, "Б")")
                                     << "Запись 2 должна быть в фигурных скобках.";
    QTest::newRow("no name") << third(R"("date": "2000-01-01")") << "Запись 3: нет имени (поле \"name\").";
    QTest::newRow("name a number") << third(R"("name": 5, "date": "2000-01-01")")
                                   << "Запись 3: имя (поле \"name\") должно быть строкой в кавычках.";
    QTest::newRow("name empty") << record(R"("name": "", "date": "2000-01-01")") << "Запись 1: имя не заполнено.";
    // A no-break space and an ideographic space count as blank, just as ordinary spaces do.
    QTest::newRow("name blank") << record(R"("name": " \u00a0\u3000 ", "date": "2000-01-01")")
                                << "Запись 1: имя не заполнено.";
    // One character past the limit.
    QTest::newRow("name too long")
        << record(R"("name": ")" + repeated("Я", int(people::kMaxNameLength) + 1) + R"(", "date": "2000-01-01")")
        << "Запись 1: имя длиннее 200 знаков.";
    QTest::newRow("bell in the name") << record(R"("name": "Анна\u0007", "date": "2000-01-01")")
                                      << "Запись 1: в имени есть непечатаемый символ U+0007.";
    // A line feed is refused in a name, and the code point is printed as U+ with four hex digits.
    QTest::newRow("line break in the name") << record(R"("name": "Анна\nБ", "date": "2000-01-01")")
                                            << "Запись 1: в имени есть непечатаемый символ U+000A.";
    QTest::newRow("C1 control in the name") << record(R"("name": "Анна\u0085", "date": "2000-01-01")")
                                            << "Запись 1: в имени есть непечатаемый символ U+0085.";
    QTest::newRow("name twice") << record(R"("name": "А", "name": "Б", "date": "2000-01-01")")
                                << "Запись 1: поле \"name\" встречается дважды.";
    QTest::newRow("no date") << record(R"("name": "Анна")") << "Запись 1: нет даты рождения (поле \"date\").";
    QTest::newRow("date a number") << record(R"("name": "Анна", "date": 19851005)")
                                   << "Запись 1: дата (поле \"date\") должна быть строкой в кавычках.";
    // 1985 is not a leap year, so 29 February does not exist.
    QTest::newRow("29 February 1985") << third(R"("name": "В", "date": "1985-02-29")")
                                       << "Запись 3: дата «1985-02-29» не существует.";
    QTest::newRow("30 February") << record(R"("name": "В", "date": "1985-02-30")")
                                 << "Запись 1: дата «1985-02-30» не существует.";
    QTest::newRow("month 13") << record(R"("name": "В", "date": "1985-13-01")")
                              << "Запись 1: дата «1985-13-01» не существует.";
    // 1900 divides by 100 but not by 400, so it is not a leap year.
    QTest::newRow("29 February 1900") << record(R"("name": "В", "date": "1900-02-29")")
                                      << "Запись 1: дата «1900-02-29» не существует.";
    // Year 0000 matches the pattern but is out of range; a five-digit year gets the same range
    // sentence, not the pattern one.
    QTest::newRow("year 0") << record(R"("name": "В", "date": "0000-01-01")")
                            << "Запись 1: дата «0000-01-01» вне пределов от 0001 до 9999 года.";
    QTest::newRow("year 10000") << record(R"("name": "В", "date": "10000-01-01")")
                                << "Запись 1: дата «10000-01-01» вне пределов от 0001 до 9999 года.";
    // Month and day must each have two digits.
    QTest::newRow("no leading zeros") << record(R"("name": "В", "date": "1985-1-5")")
                                      << "Запись 1: дата «1985-1-5» записана не в виде ГГГГ-ММ-ДД.";
    QTest::newRow("dotted date") << record(R"("name": "В", "date": "05.10.1985")")
                                 << "Запись 1: дата «05.10.1985» записана не в виде ГГГГ-ММ-ДД.";
    // Nothing may follow the day.
    QTest::newRow("date with a time") << record(R"("name": "В", "date": "1985-10-05T10:00")")
                                      << "Запись 1: дата «1985-10-05T10:00» записана не в виде ГГГГ-ММ-ДД.";
    // A bad date longer than 40 characters is quoted as its first 40 and an ellipsis; here it is
    // 50 letters and a control character.
    QTest::newRow("long date quoted short")
        << record(R"("name": "В", "date": ")" + repeated("я", 50) + R"(\u0001")")
        << "Запись 1: дата «" + QString(40, QChar(u'я')) + "…» записана не в виде ГГГГ-ММ-ДД.";
    // null is not read as an empty note.
    QTest::newRow("note null") << record(R"("name": "В", "date": "2000-01-01", "note": null)")
                               << "Запись 1: заметка (поле \"note\") должна быть строкой в кавычках.";
    QTest::newRow("note too long")
        << record(R"("name": "В", "date": "2000-01-01", "note": ")" + repeated("я", int(people::kMaxNoteLength) + 1)
                  + "\"")
        << "Запись 1: заметка длиннее 4000 знаков.";
    // A line feed and a tab are allowed in a note, unlike in a name; the escape character U+001B
    // is not.
    QTest::newRow("escape character in the note")
        << record(R"("name": "В", "date": "2000-01-01", "note": "a\nb\tc\u001b[31m")")
        << "Запись 1: в заметке есть непечатаемый символ U+001B.";
    QTest::newRow("id a number") << record(R"("id": 7, "name": "В", "date": "2000-01-01")")
                                 << "Запись 1: код записи (поле \"id\") должен быть строкой в кавычках.";
    QTest::newRow("id with a space") << record(R"("id": "a b", "name": "В", "date": "2000-01-01")")
                                     << "Запись 1: в коде записи (поле \"id\") допустимы только латинские буквы, цифры и дефис.";
    // Only Latin letters, digits and the hyphen are allowed, so Cyrillic fails like a space.
    QTest::newRow("id in Cyrillic") << record(R"("id": "ид", "name": "В", "date": "2000-01-01")")
                                    << "Запись 1: в коде записи (поле \"id\") допустимы только латинские буквы, цифры и дефис.";
    // Sixty-five characters, one past the 64 accepted in goodFile_data.
    QTest::newRow("id too long") << record(R"("id": ")" + QByteArray(65, 'a') + R"(", "name": "В", "date": "2000-01-01")")
                                 << "Запись 1: код записи (поле \"id\") длиннее 64 знаков.";
}

void TestPeopleFile::badFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const people::ReadResult result = people::readPeople(view(bytes));
    QCOMPARE(QString::fromStdString(result.error), error);
    // On any error the list is empty: a partly read file yields no people at all.
    QVERIFY(result.people.empty());
}

void TestPeopleFile::fileOverTheSizeLimit()
{
    // Refused by its size, before a byte of it is looked at.
    QByteArray bytes = file("");
    // Pads with trailing spaces to exactly kMaxFileBytes; trailing white space is allowed, so this
    // read shows the limit itself is accepted.
    bytes += QByteArray(qsizetype(people::kMaxFileBytes) - bytes.size(), ' ');
    QVERIFY(people::readPeople(view(bytes)).ok());
    // One byte over the limit.
    bytes += ' ';
    QCOMPARE(QString::fromStdString(people::readPeople(view(bytes)).error),
             QStringLiteral("Файл больше 64 МБ — это не картотека Вирданы."));
}

void TestPeopleFile::writtenJson()
{
    // Holds a quote, a backslash and a line feed, the characters the writer must escape.
    const People list{{"3f1c", "Анна \"Аня\"", {1985, 10, 5}, "сестра\nвторая строка"},
                      {"", "Bob\\", {1, 2, 3}, ""}};
    // The written form: two-space indent, one record per line with keys id, name, date, note in
    // that order, Cyrillic as raw UTF-8, years padded to four digits and a final newline; an empty
    // id and note are still written.
    QCOMPARE(QByteArray::fromStdString(people::writePeopleJson(list)),
             QByteArray("{\n"
                        "  \"format\": \"virdana-people\",\n"
                        "  \"version\": 1,\n"
                        "  \"people\": [\n"
                        "    {\"id\": \"3f1c\", \"name\": \"Анна \\\"Аня\\\"\", \"date\": \"1985-10-05\", "
                        "\"note\": \"сестра\\nвторая строка\"},\n"
                        "    {\"id\": \"\", \"name\": \"Bob\\\\\", \"date\": \"0001-02-03\", \"note\": \"\"}\n"
                        "  ]\n"
                        "}\n"));
    // An empty list writes "people": [] on one line.
    QCOMPARE(QByteArray::fromStdString(people::writePeopleJson({})),
             QByteArray("{\n  \"format\": \"virdana-people\",\n  \"version\": 1,\n  \"people\": []\n}\n"));
}

void TestPeopleFile::roundTrip()
{
    // Line feed, carriage return and tab, which a note may hold although a name may not.
    std::string everyNoteControl = "\n\r\t";
    // Covers both ends of the date range, a leap day, a note at its longest, escapes, emoji, a
    // no-break space, U+2028 and two people of one name.
    const People list{
        {"a-1", "Анна", {1985, 10, 5}, "сестра"},
        {"", "O\"Neil \\ / 🎻 \u00a0x", {1, 1, 1}, everyNoteControl + "\"\\ ё 😀\u2028"},
        {"B-2", "Анна", {9999, 12, 31}, ""},
        {"", "Б", {2000, 2, 29}, std::string(people::kMaxNoteLength, 'n')},
    };
    const std::string written = people::writePeopleJson(list);
    const people::ReadResult read = people::readPeople(written);
    QCOMPARE(QString::fromStdString(read.error), QString());
    QCOMPARE(describe(read.people), describe(list));
    QVERIFY(read.people == list);
    // Writing what was read gives the same bytes again, so read then write leaves the writer's
    // output unchanged.
    QCOMPARE(people::writePeopleJson(read.people), written);
}

void TestPeopleFile::csv()
{
    // The CSV has no id column; fields with a comma, quote or line break are quoted with inner
    // quotes doubled, the line break inside stays a bare LF while rows end in CR LF, and dates are
    // DD.MM.YYYY with a four-digit year.
    const People list{{"x", "Иванов, Пётр", {1985, 10, 5}, "сказал \"да\"\nи ушёл"},
                      {"", "Анна", {900, 1, 2}, ""}};
    QCOMPARE(QByteArray::fromStdString(people::writePeopleCsv(list)),
             QByteArray("\xEF\xBB\xBF"
                        "name,date,note\r\n"
                        "\"Иванов, Пётр\",05.10.1985,\"сказал \"\"да\"\"\nи ушёл\"\r\n"
                        "Анна,02.01.0900,\r\n"));
    // An empty list still gets the byte-order mark and the header row.
    QCOMPARE(QByteArray::fromStdString(people::writePeopleCsv({})), QByteArray("\xEF\xBB\xBFname,date,note\r\n"));
}

// Builds a main that runs these slots without a GUI application; the .moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPeopleFile)
#include "tst_people_file.moc"
