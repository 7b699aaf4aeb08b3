/*
 * Reads the command line into a CommandLine and resolves an engine name to a tab. parseCommandLine
 * and commandLineHelp each build a fresh parser from the same Options, so the help text lists
 * exactly what parsing accepts. Every rejection is thrown as an AppError with a one-line English
 * message.
 */
#include "core/CommandLine.h"

#include "core/AppError.h"
#include "core/EngineKeywords.h"

#include <QCommandLineParser>

namespace sorvanta {

using namespace Qt::StringLiterals;

namespace {

// Each option is described once here and shared by parsing and help.
struct Options {
    QCommandLineOption engine{u"engine"_s, u"Search with the tab of this caption, keyword or position (1 is the first)."_s,
                              u"NAME"_s};
    QCommandLineOption selection{u"selection"_s, u"Search the selected text (or the clipboard's)."_s};
    QCommandLineOption show{u"show"_s, u"Bring the window up with the keyword field ready."_s};
    QCommandLineOption language{u"language"_s,
                                u"Show the window in this language (such as de or pt_BR; en for English) instead of "
                                "the desktop's."_s,
                                u"LANGUAGE"_s};
    QCommandLineOption privateSession{u"private"_s,
                                      u"Start in a private session: nothing is logged, and the browser keeps nothing on "
                                      "disk."_s};
    QCommandLineOption help{QStringList{u"h"_s, u"help"_s}, u"Show this help."_s};
    QCommandLineOption version{QStringList{u"v"_s, u"version"_s}, u"Show the version."_s};

    void addTo(QCommandLineParser& parser) const
    {
        parser.setApplicationDescription(u"Search the web through your own search engines. A launch with "
                                         "keywords, --selection or --show hands them to the copy already running."_s);
        // help and version are plain options, not the parser's built-in ones, so parsing only
        // records them as flags in the CommandLine.
        parser.addOptions({engine, selection, show, language, privateSession, help, version});
        parser.addPositionalArgument(u"keywords"_s, u"What to search for."_s, u"[keywords...]"_s);
    }
};

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    // parse, unlike process, returns false instead of printing and exiting, so the error can be
    // thrown with a hint.
    if (!parser.parse(arguments))
        throw AppError(parser.errorText() + u" See --help."_s);
    CommandLine line;
    // The positional arguments "rain" and "boots" become "rain boots"; outer blanks are trimmed
    // away.
    line.keywords = parser.positionalArguments().join(u' ').trimmed();
    line.engine = parser.value(options.engine);
    line.language = parser.value(options.language).trimmed();
    line.selection = parser.isSet(options.selection);
    line.show = parser.isSet(options.show);
    line.privateSession = parser.isSet(options.privateSession);
    line.help = parser.isSet(options.help);
    line.version = parser.isSet(options.version);
    // A set but blank --engine is an error, while an absent one just leaves engine empty. The
    // engine is checked trimmed but stored as given.
    if (parser.isSet(options.engine) && line.engine.trimmed().isEmpty())
        throw AppError(u"--engine needs the caption, keyword or position of a tab."_s);
    if (parser.isSet(options.language) && line.language.isEmpty())
        throw AppError(u"--language needs a language, such as de or pt_BR."_s);
    if (line.selection && !line.keywords.isEmpty())
        throw AppError(u"--selection searches the selected text and takes no keywords."_s);
    return line;
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    return parser.helpText();
}

// Tries each kind of name in turn: an exact caption match ignoring case, then a tab keyword, then
// a 1-based position. A tab captioned "2" therefore wins over the second tab.
int engineTabFor(const QString& name, const QList<TabEntry>& tabs)
{
    const QString wanted = name.trimmed();
    for (int i = 0; i < tabs.size(); ++i) {
        if (tabs[i].caption.compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    QStringList keywords;
    for (const TabEntry& tab : tabs)
        keywords << tab.keyword;
    if (const int tab = tabWithKeyword(keywords, wanted); tab >= 0)
        return tab;
    bool isNumber = false;
    const int position = wanted.toInt(&isNumber);
    // "0" or a number past the last tab is not a position, so it falls through to the error.
    if (isNumber && position >= 1 && position <= tabs.size())
        return position - 1;
    QStringList known;
    for (int i = 0; i < tabs.size(); ++i) {
        // Each tab is listed as its position and caption, plus the keyword in brackets when it has
        // one, for example "1 Web (w)".
        QString entry = u"%1 %2"_s.arg(i + 1).arg(tabs[i].caption);
        if (!tabs[i].keyword.isEmpty())
            entry += u" (%1)"_s.arg(tabs[i].keyword);
        known << entry;
    }
    if (known.isEmpty())
        throw AppError(u"Unknown engine \"%1\": there are no tabs."_s.arg(wanted));
    throw AppError(u"Unknown engine \"%1\"; the tabs are: %2."_s.arg(wanted, known.join(u", "_s)));
}

}  // namespace sorvanta
