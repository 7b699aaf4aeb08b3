/*
 * Tests the keyword suggester, which offers keywords in a popup under a field as the user types
 * them. The fixture writes two monthly statistics files into a temporary directory and builds the
 * suggester for 15 March 2007, with a dialogs object that records errors. The suggestions are
 * built off the window's thread, so checks poll with QTRY_COMPARE until the popup shows. The cases
 * cover the order of what is offered, taking the highlighted row, searches counted during the
 * build, a single report for an unreadable file, and how SuggestionsLoader hands any thrown
 * exception back through its failed signal.
 */
#include "RecordingDialogs.h"
#include "core/AppError.h"
#include "core/SearchState.h"
#include "reliability/ReadOpenFault.h"
#include "ui/KeywordSuggester.h"
#include "ui/SuggestionsLoader.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using sorvanta::KeywordSuggester;
using sorvanta::StatisticsMonth;
using sorvanta::SuggestionsLoader;

namespace {

// A keyword field in a window of its own, with statistics of two months.
struct SuggesterFixture {
    // Declared first so it exists before the constructor points the state at it, and is destroyed
    // last, after the window and the suggester.
    QTemporaryDir directory;
    RecordingDialogs dialogs;
    sorvanta::SearchState state;
    QWidget window;
    // Parented to the window, so the window's destructor deletes it.
    QLineEdit* field = new QLineEdit(&window);
    KeywordSuggester* suggester = nullptr;

    SuggesterFixture()
    {
        // The suggester reads its monthly files from here, where write() places them.
        state.DataDir = directory.path();
        // Each line is a zero-padded count, a bar and a keyword, ended by CRLF; the first test
        // expects apricot (005, February) before apple (002, March).
        write("most_searched_March_2007.txt", "002|apple\r\n001|fig\r\n");
        write("most_searched_February_2007.txt", "005|apricot\r\n");
        suggester = new KeywordSuggester(*field, state, StatisticsMonth::of(QDate(2007, 3, 15)), dialogs);
        window.show();
        window.activateWindow();
        field->setFocus();
        // Key clicks only reach a field in the active window; qFatal aborts the whole run instead
        // of failing one case.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
    }

    void write(const char* name, const QByteArray& bytes) const
    {
        QFile file(directory.filePath(QLatin1String(name)));
        // A short write counts as a failure just like a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
    }

    // Looked up by object name among the window's descendants.
    QListWidget* popup() const { return window.findChild<QListWidget*>(QStringLiteral("KeywordSuggestions")); }

    QStringList offered() const
    {
        QStringList texts;
        // A hidden popup yields an empty list, so QTRY_COMPARE keeps polling until the suggestions
        // appear.
        if (popup()->isVisible()) {
            for (int row = 0; row < popup()->count(); ++row)
                texts << popup()->item(row)->text();
        }
        return texts;
    }
};

}  // namespace

class KeywordSuggesterTest : public QObject {
    Q_OBJECT
private slots:
    void typingOffersEveryMonthsKeywords()
    {
        SuggesterFixture f;
        QTest::keyClicks(f.field, QStringLiteral("ap"));
        // Both months are merged; fig is left out because it does not start with "ap".
        QTRY_COMPARE(f.offered(), (QStringList{"apricot", "apple"}));
        QVERIFY(f.suggester->isOpen());
        // Down highlights the first row, which takeHighlighted() copies into the field before it
        // closes the popup.
        QTest::keyClick(f.field, Qt::Key_Down);
        QVERIFY(f.suggester->takeHighlighted());
        QCOMPARE(f.field->text(), QStringLiteral("apricot"));
        QVERIFY(!f.suggester->isOpen());
    }

    // The index is read on another thread: a search made meanwhile counts all the same.
    void searchWhileTheIndexIsBuiltCounts()
    {
        SuggesterFixture f;
        // The first letter starts the index build, and the two searches below are counted while it
        // runs.
        QTest::keyClicks(f.field, QStringLiteral("k"));
        f.suggester->countSearch(QStringLiteral("kiwi"));
        f.suggester->countSearch(QStringLiteral("kiwi"));
        // "kiwi" is in neither file, so it can only come from the two counted searches.
        QTRY_COMPARE(f.offered(), QStringList{"kiwi"});
        f.field->clear();
        // The file keywords are still there after the counted searches.
        QTest::keyClicks(f.field, QStringLiteral("a"));
        QTRY_COMPARE(f.offered(), (QStringList{"apricot", "apple"}));
    }

    void unreadableHistoryIsReportedOnce()
    {
        SuggesterFixture f;
        // While this object exists, the test expects exactly one error that names the February
        // file.
        const sorvanta::test::ReadOpenFault unreadable(f.directory.filePath(QStringLiteral("most_searched_February_2007.txt")));
        QTest::keyClicks(f.field, QStringLiteral("ap"));
        QTRY_COMPARE(f.dialogs.errors.size(), 1);
        QVERIFY(f.dialogs.errors.first().contains(QStringLiteral("most_searched_February_2007.txt")));
        // A further letter, with 50 ms for any late work, must not add a second report.
        QTest::keyClicks(f.field, QStringLiteral("p"));
        QTest::qWait(50);
        QCOMPARE(f.dialogs.errors.size(), 1);
    }

    // Whatever the build throws comes back to the window's thread instead of ending the program.
    void loaderHandsBackAnyFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("our own error") << 0 << "cannot read the history";
        QTest::newRow("a standard exception") << 1 << "bad things";
        // Kind 2 throws an int, so the message column is left empty.
        QTest::newRow("anything else") << 2 << QString();
    }

    void loaderHandsBackAnyFailure()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        SuggestionsLoader loader;
        QSignalSpy failed(&loader, &SuggestionsLoader::failed);
        QSignalSpy loaded(&loader, &SuggestionsLoader::loaded);
        loader.load([kind, message]() -> std::shared_ptr<sorvanta::LoadedSuggestions> {
            if (kind == 0)
                throw sorvanta::AppError(message);
            if (kind == 1)
                throw std::runtime_error(message.toStdString());
            // Not derived from std::exception, yet it must still arrive as an exception_ptr.
            throw 42;
        });
        // wait() returns true once failed is emitted, within QSignalSpy's default timeout.
        QVERIFY(failed.wait());
        QCOMPARE(loaded.count(), 0);
        QVERIFY(!loader.isLoading());
        // The signal's first argument carries the captured std::exception_ptr inside a QVariant.
        const auto error = failed.first().first().value<std::exception_ptr>();
        QVERIFY(error != nullptr);
        try {
            // Rethrowing brings back the thrown type, and each catch checks one kind.
            std::rethrow_exception(error);
        } catch (const sorvanta::AppError& e) {
            QCOMPARE(e.message(), message);
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromLocal8Bit(e.what()), message);
        } catch (int) {
            QCOMPARE(kind, 2);
        }
    }
};

QTEST_MAIN(KeywordSuggesterTest)
#include "KeywordSuggesterTest.moc"
