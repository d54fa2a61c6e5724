// SPDX-License-Identifier: GPL-3.0-or-later
// The main window charts the date text of the user's short date format. The
// format expected is given in VIRDANA_EXPECTED_SHORT_DATE (day.month.year by
// default), so that the same test runs under several regional settings.
#include "date_picker.h"
#include "date_message.h"
#include "tform1.h"
#include "user_date_format.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QString expectedPattern()
{
    const QString pattern = qEnvironmentVariable("VIRDANA_EXPECTED_SHORT_DATE");
    return pattern.isEmpty() ? QStringLiteral("dd.MM.yyyy") : pattern;
}

} // namespace

class UserDateFormatTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void patternIsTheUsers();
    void windowChartsTheUsersFormat_data();
    void windowChartsTheUsersFormat();
#ifdef Q_OS_WIN
    void settingsChangeAppliesFromNextDate();
#endif

private:
    // Steps the picker onto the date, as the user would, and returns the
    // error box's text ("" when none came up).
    QString changeTo(QDate date);
    QString label(const char *name) const { return m_form->findChild<QLabel *>(QLatin1String(name))->text(); }

    TForm1 *m_form = nullptr;
};

void UserDateFormatTest::init()
{
    m_form = new TForm1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void UserDateFormatTest::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

QString UserDateFormatTest::changeTo(QDate date)
{
    auto *picker = m_form->findChild<DatePicker *>(QStringLiteral("Date"));
    picker->setDate(date.addYears(-1));
    picker->setCurrentSection(DatePicker::YearSection);
    QTest::keyClick(picker, Qt::Key_Up);
    // The message the window shows beside the chart, if any.
    const DateMessage *message = m_form->dateMessage();
    return message->isVisible() ? message->message() : QString();
}

void UserDateFormatTest::patternIsTheUsers()
{
    QCOMPARE(UserDateFormat().pattern(), expectedPattern());
    const QString written = QString::fromStdString(UserDateFormat().format(QDate(1985, 10, 5)));
    if (expectedPattern() == u"dd.MM.yyyy")
        QCOMPARE(written, QStringLiteral("05.10.1985"));
    else if (expectedPattern() == u"M/d/yyyy")
        QCOMPARE(written, QStringLiteral("10/5/1985"));
}

void UserDateFormatTest::windowChartsTheUsersFormat_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("error");

    if (expectedPattern() == u"dd.MM.yyyy") {
        QTest::newRow("05.10.1985") << QDate(1985, 10, 5) << "511985" << "29111910" << "";
        QTest::newRow("10.10.1990") << QDate(1990, 10, 10) << "11199" << "2131910" << "";
        QTest::newRow("29.12.1999") << QDate(1999, 12, 29) << "29121999" << "4263811" << "";
        QTest::newRow("05.01.2002") << QDate(2002, 1, 5) << "5122" << "10100" << "";
        QTest::newRow("01.01.2000") << QDate(2000, 1, 1) << "112" << "4422" << "";
        QTest::newRow("09.01.2000") << QDate(2000, 1, 9) << "912" << "123-6"
                                    << "'-' is not a valid integer value.";
    } else if (expectedPattern() == u"M/d/yyyy") {
        // The separator stops the chart at the first working value.
        const QString error = QStringLiteral("'/' is not a valid integer value.");
        QTest::newRow("10/5/1985") << QDate(1985, 10, 5) << "1/5/1985" << "???" << error;
        QTest::newRow("12/29/1999") << QDate(1999, 12, 29) << "12/29/1999" << "???" << error;
        QTest::newRow("1/1/2000") << QDate(2000, 1, 1) << "1/1/2" << "???" << error;
    } else {
        QSKIP("no table for this short date format");
    }
}

void UserDateFormatTest::windowChartsTheUsersFormat()
{
    QFETCH(QDate, date);
    QFETCH(QString, digits);
    QFETCH(QString, row);
    QFETCH(QString, error);
    QCOMPARE(changeTo(date), error);
    QCOMPARE(label("Label1"), digits);
    QCOMPARE(label("Label2"), row);
}

#ifdef Q_OS_WIN
void UserDateFormatTest::settingsChangeAppliesFromNextDate()
{
    if (QGuiApplication::platformName() != u"windows")
        QSKIP("the system's notice reaches only real windows: run on the windows platform");
    if (expectedPattern() != u"dd.MM.yyyy")
        QSKIP("the change is tried from the Russian settings, in that run");
    wchar_t saved[80] = {};
    QVERIFY(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, saved, 80) > 0);
    const auto restore = qScopeGuard([&] { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, saved); });

    QCOMPARE(changeTo(QDate(1985, 10, 5)), QString());
    QCOMPARE(label("Label1"), QStringLiteral("511985"));

    // The user picks another format; until the system says so, nothing changes.
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, L"dd/MM/yyyy"));
    QCOMPARE(UserDateFormat().pattern(), QStringLiteral("dd/MM/yyyy")); // what a fresh read finds
    QCOMPARE(changeTo(QDate(1990, 10, 10)), QString());
    QCOMPARE(label("Label1"), QStringLiteral("11199"));

    // The system's notice, to every top-level window as the system sends
    // it: the next date change uses the new format.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_NORMAL,
                        1000, nullptr);
    QTest::qWait(50);
    QCOMPARE(changeTo(QDate(1999, 12, 29)), QStringLiteral("'/' is not a valid integer value."));
    QCOMPARE(label("Label1"), QStringLiteral("29/12/1999"));

    // And back.
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, saved));
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_NORMAL,
                        1000, nullptr);
    QTest::qWait(50);
    QCOMPARE(changeTo(QDate(1985, 10, 5)), QString());
    QCOMPARE(label("Label1"), QStringLiteral("511985"));
}
#endif

QTEST_MAIN(UserDateFormatTest)
#include "tst_user_date_format.moc"
