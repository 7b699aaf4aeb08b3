/*
 * Tests command-line handling: parseCommandLine turns the arguments after the program name into
 * keywords, an engine name and flags, and it refuses bad input by throwing AppError with a
 * one-line message. engineTabFor maps an engine name to a tab index by caption, keyword or 1-based
 * position. The request passed to a copy that is already running is encoded as one line and
 * decoded back, and runningCopyName derives a short name from the user and the program's
 * directory. asksRunningCopy tells whether a parsed line is handed to that running copy.
 */
#include "core/AppError.h"
#include "core/CommandLine.h"
#include "core/LaunchRequest.h"

#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

// These declarations let the QTest data columns below hold LaunchRequest values and lists of
// TabEntry.
Q_DECLARE_METATYPE(sorvanta::LaunchRequest)
Q_DECLARE_METATYPE(QList<sorvanta::TabEntry>)

namespace {

// Tabs 1 to 3: "Web" (keyword w), "Maps" (keyword m), "Wiki" without one.
const QList<TabEntry> Tabs{{u"Web"_s, u"http://127.0.0.1/w?q=TEST"_s, u"w"_s},
                           {u"Maps"_s, u"http://127.0.0.1/m?q=TEST"_s, u"m"_s},
                           {u"Wiki"_s, u"http://127.0.0.1/k?q=TEST"_s, {}}};

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<bool>("asksRunningCopy");
        // After the arguments come the expected keywords and engine, then the selection, show,
        // help and version flags, and then whether the line is handed to a running copy.
        QTest::newRow("nothing") << QStringList{} << "" << "" << false << false << false << false << false;
        QTest::newRow("one keyword") << QStringList{u"lisbon"_s} << "lisbon" << "" << false << false << false
                                     << false << true;
        QTest::newRow("keywords joined") << QStringList{u"old"_s, u"town"_s, u"c++"_s} << "old town c++" << ""
                                         << false << false << false << false << true;
        // Parsing keeps an engine keyword among the keywords rather than reading it as an engine.
        QTest::newRow("engine keyword in the words") << QStringList{u"w"_s, u"lisbon"_s} << "w lisbon" << ""
                                                     << false << false << false << false << true;
        QTest::newRow("engine then keywords") << QStringList{u"--engine"_s, u"2"_s, u"lisbon"_s} << "lisbon" << "2"
                                              << false << false << false << false << true;
        QTest::newRow("engine with =") << QStringList{u"--engine=Maps"_s, u"lisbon"_s} << "lisbon" << "Maps"
                                       << false << false << false << false << true;
        // An engine with no keywords asks nothing of a running copy, as with no arguments, help or
        // version, while any keywords, --selection or --show do.
        QTest::newRow("engine alone") << QStringList{u"--engine"_s, u"w"_s} << "" << "w" << false << false << false
                                      << false << false;
        QTest::newRow("selection") << QStringList{u"--selection"_s} << "" << "" << true << false << false << false
                                   << true;
        QTest::newRow("show") << QStringList{u"--show"_s} << "" << "" << false << true << false << false << true;
        QTest::newRow("help") << QStringList{u"--help"_s} << "" << "" << false << false << true << false << false;
        QTest::newRow("-h") << QStringList{u"-h"_s} << "" << "" << false << false << true << false << false;
        QTest::newRow("version") << QStringList{u"--version"_s} << "" << "" << false << false << false << true
                                 << false;
        // After "--", a word starting with a dash is taken as a keyword, not as an option.
        QTest::newRow("a dash word after --") << QStringList{u"--"_s, u"-x"_s} << "-x" << "" << false << false
                                              << false << false << true;
    }
    void parses()
    {
        QFETCH(QStringList, arguments);
        // The program name comes first, as in argv, and is not read as a keyword.
        const CommandLine line = parseCommandLine(QStringList{u"Tamrin"_s} + arguments);
        QTEST(line.keywords, "keywords");
        QTEST(line.engine, "engine");
        QTEST(line.selection, "selection");
        QTEST(line.show, "show");
        QTEST(line.help, "help");
        QTEST(line.version, "version");
        QTEST(line.asksRunningCopy(), "asksRunningCopy");
    }

    void privateSession_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("privateSession");
        QTest::addColumn<bool>("asksRunningCopy");
        QTest::newRow("nothing") << QStringList{} << false << false;
        // --private alone is not handed to a running copy, but --private with keywords is.
        QTest::newRow("private alone starts a window") << QStringList{u"--private"_s} << true << false;
        QTest::newRow("private with keywords") << QStringList{u"--private"_s, u"lisbon"_s} << true << true;
        QTest::newRow("keywords alone") << QStringList{u"lisbon"_s} << false << true;
    }
    void privateSession()
    {
        QFETCH(QStringList, arguments);
        const CommandLine line = parseCommandLine(QStringList{u"Tamrin"_s} + arguments);
        QTEST(line.privateSession, "privateSession");
        QTEST(line.asksRunningCopy(), "asksRunningCopy");
    }

    void refuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // The message names the option without its dashes.
        QTest::newRow("unknown option") << QStringList{u"--colour"_s} << "Unknown option 'colour'. See --help.";
        QTest::newRow("unknown short option") << QStringList{u"-q"_s, u"lisbon"_s} << "Unknown option 'q'. See --help.";
        QTest::newRow("engine without value") << QStringList{u"--engine"_s} << "Missing value after '--engine'. See --help.";
        QTest::newRow("empty engine") << QStringList{u"--engine="_s, u"x"_s}
                                      << "--engine needs the caption, keyword or position of a tab.";
        // --selection searches the selected text, so giving keywords with it is an error.
        QTest::newRow("selection with keywords") << QStringList{u"--selection"_s, u"lisbon"_s}
                                                 << "--selection searches the selected text and takes no keywords.";
    }
    void refuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        try {
            parseCommandLine(QStringList{u"Tamrin"_s} + arguments);
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), message);
            // Every error message must stay on one line.
            QVERIFY(!error.message().contains(u'\n'));
        }
    }

    void helpNamesEveryOption()
    {
        const QString help = commandLineHelp();
        for (const char* option : {"--engine <NAME>", "--selection", "--show", "--private", "--help", "--version", "keywords"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    void engineTab_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tab");
        // Expected tab indexes count from 0, while a position given as the name counts from 1, so
        // "1" is tab 0 and "3" is tab 2. Captions and keywords match in any case.
        QTest::newRow("caption") << "Maps" << 1;
        QTest::newRow("caption, case aside") << "wiki" << 2;
        QTest::newRow("keyword") << "w" << 0;
        QTest::newRow("keyword, case aside") << "M" << 1;
        QTest::newRow("first position") << "1" << 0;
        QTest::newRow("last position") << "3" << 2;
    }
    void engineTab()
    {
        QFETCH(QString, name);
        QTEST(engineTabFor(name, Tabs), "tab");
    }

    void unknownEngine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<TabEntry>>("tabs");
        QTest::addColumn<QString>("message");
        // The list numbers the tabs from 1 and adds each keyword in parentheses, so Wiki, which
        // has no keyword, shows none.
        const QString listed = u"the tabs are: 1 Web (w), 2 Maps (m), 3 Wiki."_s;
        QTest::newRow("unknown name") << "News" << Tabs << u"Unknown engine \"News\"; "_s + listed;
        // Positions 0 and 4 fall outside the range 1 to 3 of the three tabs and are reported like
        // an unknown name.
        QTest::newRow("position 0") << "0" << Tabs << u"Unknown engine \"0\"; "_s + listed;
        QTest::newRow("position past the last") << "4" << Tabs << u"Unknown engine \"4\"; "_s + listed;
        // With no tabs the message ends differently, since there is nothing to list.
        QTest::newRow("no tabs") << "1" << QList<TabEntry>{} << "Unknown engine \"1\": there are no tabs.";
    }
    void unknownEngine()
    {
        QFETCH(QString, name);
        QFETCH(QList<TabEntry>, tabs);
        try {
            engineTabFor(name, tabs);
            QFAIL("no error");
        } catch (const AppError& error) {
            QTEST(error.message(), "message");
        }
    }

    void requestRoundTrip_data()
    {
        QTest::addColumn<LaunchRequest>("request");
        // Quotes, non-ASCII letters and plus signs in the keywords must survive encoding without
        // adding a line break.
        QTest::newRow("keywords and tab") << LaunchRequest{u"lisbon \"old\" c++ ü"_s, 1, false, {}};
        QTest::newRow("selection with token") << LaunchRequest{{}, -1, true, u"startup_123_TIME456"_s};
        QTest::newRow("show only") << LaunchRequest{};
    }
    void requestRoundTrip()
    {
        QFETCH(LaunchRequest, request);
        const QByteArray bytes = encodeLaunchRequest(request);
        // The encoding ends in its only newline, so each request is exactly one line.
        QVERIFY(bytes.endsWith('\n'));
        QCOMPARE(bytes.count('\n'), 1);
        const std::optional<LaunchRequest> decoded = decodeLaunchRequest(bytes);
        QVERIFY(decoded.has_value());
        QVERIFY(*decoded == request);
    }

    void noRequest_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("lisbon\n");
        QTest::newRow("an array") << QByteArray("[1]\n");
        // A show-only request round-trips, yet an object without keywords is refused, so the
        // encoding must write the keywords even when they are empty.
        QTest::newRow("no keywords") << QByteArray("{\"tab\":1}\n");
    }
    void noRequest()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decodeLaunchRequest(bytes).has_value());
    }

    void nameFollowsUserAndDirectory()
    {
        const QString name = runningCopyName(u"ann"_s, u"/home/ann/app"_s);
        // A trailing separator on the directory gives the same name, while another user or another
        // directory gives a different one.
        QCOMPARE(name, runningCopyName(u"ann"_s, u"/home/ann/app/"_s));
        QVERIFY(name != runningCopyName(u"bob"_s, u"/home/ann/app"_s));
        QVERIFY(name != runningCopyName(u"ann"_s, u"/home/ann/other"_s));
        QVERIFY(name.size() < 40);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
