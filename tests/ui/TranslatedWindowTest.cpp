/*
 * Checks the shipped translations. For each language named in SORVANTA_LANGUAGES, the main window
 * is built while a sorvanta::Translators for that language is alive. Its user-visible texts are
 * compared with an English run and with the language's .ts file, and its layout is checked for
 * right-to-left mirroring. shownTexts gathers texts in a fixed order, so the English and
 * translated lists pair up index by index. A final case checks that once the Translators is
 * destroyed, the direction and texts go back to English.
 */
#include "MainWindowFixture.h"
#include "ui/Translators.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMultiHash>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QXmlStreamReader>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The languages the build translates into, as its SORVANTA_LANGUAGES names them.
QStringList shippedLanguages()
{
    // Sorted so it can be compared with Translators::shipped, which is sorted the same way.
    QStringList languages = QStringLiteral(SORVANTA_LANGUAGES).split(u',');
    languages.sort();
    return languages;
}

bool runsRightToLeft(const QString& language)
{
    // QLocale decides which languages are expected to mirror, rather than a list kept in the test.
    return QLocale(language).textDirection() == Qt::RightToLeft;
}

// What the language's .ts file gives for each source text, over every context.
QMultiHash<QString, QString> translationsOf(const QString& language)
{
    // The macro directory and the file name join into one literal; a missing file stops the run
    // instead of passing vacuously.
    QFile file(QStringLiteral(SORVANTA_TRANSLATIONS_DIR "/sorvanta_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no translation file for %s", qPrintable(language));
    QMultiHash<QString, QString> translations;
    QXmlStreamReader ts(&file);
    QString source;
    while (!ts.atEnd()) {
        // End elements, text and the document's end give false here and are skipped until atEnd.
        if (!ts.readNextStartElement())
            continue;
        // Each translation is paired with the last source read before it; a multi-hash keeps every
        // translation the same source gets in different contexts.
        if (ts.name() == u"source")
            source = ts.readElementText();
        else if (ts.name() == u"translation" && ts.attributes().value(u"type"_s).isEmpty())
            translations.insert(source, ts.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return translations;
}

using Texts = QList<std::pair<QString, QString>>;  // what is shown where, by a name of the place

void addAction(Texts& texts, const QString& place, const QAction* action)
{
    if (action->isSeparator())
        return;
    // A translation with any type attribute is left out, so only finished entries count;
    // IncludeChildElements reads nested text rather than stopping at a child element.
    texts.append({place + u" text"_s, action->text()});
    // Tool tips that only repeat the text add nothing, so they are left out.
    if (action->toolTip() != action->text())
        texts.append({place + u" tool tip"_s, action->toolTip()});
}

// The texts a user reads on the window's buttons and labels, in its tray menu
// and its tab bar's menu, and in the Add Tab dialog.
Texts shownTexts(const MainWindowFixture& f)
{
    Texts texts;
    for (const QAction* action : f.find<QToolBar>("ToolBar1")->actions()) {
        // Only visible tool bar actions count, each named by its object name.
        if (action->isVisible())
            addAction(texts, action->objectName(), action);
    }
    const auto* field = f.find<QLineEdit>("LE_KeywordsSearch");
    for (const QLabel* label : f.window->findChildren<QLabel*>()) {
        if (label->buddy() == field)
            texts.append({u"keyword field's label"_s, label->text()});
    }
    texts.append({u"Search button"_s, f.find<QPushButton>("Button_Search")->text()});
    texts.append({u"tab bar position box"_s, f.find<QCheckBox>("CB_TabBarPosition")->text()});
    texts.append({u"view label"_s, f.find<QLabel>("Label_Searched")->text()});
    texts.append({u"month label"_s, f.find<QLabel>("Label_Month")->text()});
    for (const char* menu : {"TrayMenu", "TabBar_Menu"}) {
        for (const QAction* action : f.find<QMenu>(menu)->actions())
            addAction(texts, QString::fromLatin1(menu) + u' ' + action->text(), action);
    }
    const auto* dialog = f.find<QDialog>("Form_AddTab");
    texts.append({u"Add Tab title"_s, dialog->windowTitle()});
    // The entries are paired by index, so this walk must give the same order in both runs of the
    // same dialog.
    for (const QWidget* control : dialog->findChildren<QWidget*>()) {
        const QString place = u"Add Tab "_s + control->metaObject()->className() + u' ' + control->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(control))
            texts.append({place, label->text()});
        if (const auto* button = qobject_cast<const QPushButton*>(control))
            texts.append({place, button->text()});
        if (const auto* note = qobject_cast<const QTextBrowser*>(control))
            texts.append({place, note->toPlainText()});
        if (!control->toolTip().isEmpty())
            texts.append({place + u" tool tip"_s, control->toolTip()});
    }
    return texts;
}

Texts englishTexts()
{
    // A fresh fixture with no Translators alive gives the English baseline.
    MainWindowFixture f;
    f.writeThreeEngines();
    f.start();
    return shownTexts(f);
}

// Where a control stands in the window.
QRect placeOf(const MainWindowFixture& f, const QWidget* control)
{
    // Mapped to window coordinates so controls with different parents can be compared.
    return QRect(control->mapTo(f.window.get(), QPoint(0, 0)), control->size());
}

}  // namespace

class TranslatedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageIsShipped()
    {
        QStringList shipped = sorvanta::Translators::shipped();
        shipped.sort();
        QCOMPARE(shipped, shippedLanguages());
        // Persian and Arabic among them, the two that run right to left.
        QVERIFY(runsRightToLeft(u"fa"_s) && shipped.contains(u"fa"_s));
        QVERIFY(runsRightToLeft(u"ar"_s) && shipped.contains(u"ar"_s));
    }

    void speaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void speaksTheLanguage()
    {
        QFETCH(QString, language);
        // The English texts are taken before translators exists, so they are untranslated.
        const Texts english = englishTexts();
        const QMultiHash<QString, QString> translations = translationsOf(language);

        const sorvanta::Translators translators(language);
        QVERIFY(translators.hasQtTranslation());
        MainWindowFixture f;
        f.writeThreeEngines();
        f.start();
        const Texts shown = shownTexts(f);

        // Equal sizes are needed for the pairing by index below.
        QCOMPARE(shown.size(), english.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const auto& [place, source] = english[i];
            const QString& text = shown[i].second;
            const QString where = place + u": \""_s + source + u"\" shows \""_s + text + u'"';
            QVERIFY2(!text.isEmpty(), qPrintable(where));
            // A text listed in the .ts must be one of its translations; a composed text must at
            // least differ from English.
            if (translations.contains(source)) {
                QVERIFY2(translations.values(source).contains(text), qPrintable(where));
            } else {
                // Made of translated pieces: the tool tips with their keys, the dialog's title and note.
                QVERIFY2(text != source, qPrintable(where));
            }
        }
        // Qt's own texts speak the language too.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel"_s);
    }

    void mirrorsRightToLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        for (const QString& language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language << runsRightToLeft(language);
    }
    void mirrorsRightToLeft()
    {
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);
        const sorvanta::Translators translators(language);
        // Building the Translators sets the application's layout direction.
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        MainWindowFixture f;
        f.writeThreeEngines();
        sorvanta::TForm1& window = f.startShown();
        QCOMPARE(window.layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        const QRect panel = placeOf(f, f.find<QWidget>("Panel2"));
        const QRect browser = placeOf(f, f.find<QWidget>("WebBrowser1"));
        const auto* toolBar = f.find<QToolBar>("ToolBar1");
        const QRect back = placeOf(f, toolBar->widgetForAction(f.toolButton(1)));
        const QRect forward = placeOf(f, toolBar->widgetForAction(f.toolButton(2)));
        const auto* field = f.find<QLineEdit>("LE_KeywordsSearch");
        const QRect fieldPlace = placeOf(f, field);
        const QRect search = placeOf(f, f.find<QWidget>("Button_Search"));
        const QRect positionBox = placeOf(f, f.find<QWidget>("CB_TabBarPosition"));
        const QLabel* fieldLabel = nullptr;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() == field)
                fieldLabel = label;
        }
        QVERIFY(fieldLabel != nullptr);
        const QRect labelPlace = placeOf(f, fieldLabel);
        const Qt::Alignment fieldAlignment = QStyle::visualAlignment(field->layoutDirection(), field->alignment());
        // The quick keyword column, placed by pixel, 16 px in from the panel's leading edge.
        const QRect quick = f.find<QWidget>("L_01")->geometry();
        const int panelWidth = f.find<QWidget>("Panel2")->width();

        if (rightToLeft) {
            // The statistics panel at the right edge, the browser at its left.
            QCOMPARE(panel.right(), window.width() - 1);
            QVERIFY(browser.right() < panel.left());
            // The tool bar from the right: Back first, Forward left of it.
            QVERIFY(back.left() > window.width() / 2);
            QVERIFY(forward.right() < back.left());
            // The keyword panel read from the right: caption, field, Search, the position box.
            QVERIFY(labelPlace.left() > fieldPlace.right());
            QVERIFY(search.right() < fieldPlace.left());
            QVERIFY(positionBox.right() < search.left());
            QVERIFY(fieldAlignment & Qt::AlignRight);
            QCOMPARE(quick.right(), panelWidth - 1 - 16);
        } else {
            QCOMPARE(panel.left(), 0);
            QVERIFY(browser.left() > panel.right());
            QVERIFY(back.right() < window.width() / 2);
            QVERIFY(forward.left() > back.right());
            QVERIFY(labelPlace.right() < fieldPlace.left());
            QVERIFY(search.left() > fieldPlace.right());
            QVERIFY(fieldAlignment & Qt::AlignLeft);
            QCOMPARE(quick.left(), 16);
        }

        // The Add Tab dialog mirrors the same way: each caption at its field's leading side.
        auto* dialog = f.find<QDialog>("Form_AddTab");
        const auto* name = dialog->findChild<QLineEdit*>(u"LE_TabName"_s);
        const QLabel* nameLabel = nullptr;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->buddy() == name)
                nameLabel = label;
        }
        QVERIFY(nameLabel != nullptr);
        QCOMPARE(dialog->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (rightToLeft)
            QVERIFY(nameLabel->geometry().left() > name->geometry().right());
        else
            QVERIFY(nameLabel->geometry().right() < name->geometry().left());
        const QRect ok = dialog->findChild<QWidget*>(u"Button_OK"_s)->geometry();
        const QRect cancel = dialog->findChild<QWidget*>(u"Button_Cancel"_s)->geometry();
        // OK stands to the right of Cancel only in right-to-left.
        QCOMPARE(ok.left() > cancel.left(), rightToLeft);
    }

    void englishComesBackWhenTheTranslationGoes()
    {
        {
            // Its scope ends on the next line, so the Translators is destroyed before the checks
            // below.
            const sorvanta::Translators translators(u"fa"_s);
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        }
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(sorvanta::Translators::current(), u"en"_s);
        // Two English runs must give the same list once the translation is gone.
        QCOMPARE(englishTexts(), englishTexts());
        MainWindowFixture f;
        f.start();
        QCOMPARE(f.find<QPushButton>("Button_Search")->text(), u"Search Keyword(s)"_s);
    }
};

QTEST_MAIN(TranslatedWindowTest)
#include "TranslatedWindowTest.moc"
