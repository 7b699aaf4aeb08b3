#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace sorvanta {

// How an engine takes the keywords beyond its address.
struct SearchForm {
    std::optional<QString> post = std::nullopt;  // POST body template with TEST; none for GET
    QString encoding = {};                        // the engine's input encoding; empty for UTF-8
    bool operator==(const SearchForm&) const = default;
};

struct TabEntry {
    QString caption;
    QString address;
    QString keyword = {};  // picks the engine in the keyword field; empty for none
    SearchForm form = {};
    bool operator==(const TabEntry&) const = default;
};

// What the settings file keeps between runs.
struct TabSettings {
    QList<TabEntry> tabs;     // at most kMaxTabs
    bool tabsBottom = false;  // tab bar docked at the bottom edge
    int savedTabCount = 0;    // "#_tabs" as read (clamped to 0..kMaxTabs)
    bool operator==(const TabSettings&) const = default;
};

// The settings file beside the executable: its path with the extension
// replaced by ".ini" (appended when it has none).
QString settingsPathFor(const QString& executablePath);

// Reads the settings; a missing file or key gives the defaults.
TabSettings loadSettings(const QString& path);

// The settings held in a settings file's bytes; nullopt when they hold no
// "#_tabs" in the settings section.
std::optional<TabSettings> parseSettings(const QByteArray& contents);

// Writes "#_tabs", "tabs_bottom" and each tab's name, address, keyword, POST
// body and encoding (a tab without one of the last three has no key for it)
// into the file, keeping every other
// line, in one atomic replace. Throws AppError
// "Unable to write to <path>" with the system's reason.
void saveSettings(const QString& path, const TabSettings& settings);

// Writes a new file holding only the settings section, in one atomic replace.
// Throws as saveSettings.
void writeFreshSettings(const QString& path, const TabSettings& settings);

// "history_paused" in the same section: non-zero stops recording searches;
// absent or 0 records them.
bool loadHistoryPaused(const QString& path);

// Writes "history_paused" at once ("1" or "0"), keeping every other line, so
// the choice survives however the program ends. Throws AppError like saveSettings.
void saveHistoryPaused(const QString& path, bool paused);

// "language" in the same section: the language the program speaks instead of
// the desktop's, as "de" or "pt_BR"; empty when absent. The program never writes it.
QString loadLanguage(const QString& path);

// "compare_tabs" in the same section: the tabs of the last compare, as
// positions counted from 0 (see parseCompareTabs); none when absent.
QList<int> loadCompareTabs(const QString& path);

// Writes "compare_tabs" at once, keeping every other line. Throws AppError like saveSettings.
void saveCompareTabs(const QString& path, const QList<int>& positions);

// The global shortcuts as portable key-sequence text ("Ctrl+Alt+Space"); empty for none.
struct ShortcutKeys {
    QString show = QStringLiteral("Ctrl+Alt+Space");
    QString selection;
    bool operator==(const ShortcutKeys&) const = default;
};

// "shortcut_show" and "shortcut_selection" in the same section; a missing key
// gives its default, an empty one means no shortcut.
ShortcutKeys loadShortcutKeys(const QString& path);

// Writes both keys at once, keeping every other line. Throws AppError like saveSettings.
void saveShortcutKeys(const QString& path, const ShortcutKeys& keys);

// Where the searches of every machine are kept, and this machine's name there.
struct HistorySettings {
    QString folder;       // "history_folder"; empty: the data directory, as without one
    QString machineName;  // "machine_name"; empty until first made
    int keepMonths = 0;   // "history_keep_months"; 0 keeps every month
    bool operator==(const HistorySettings&) const = default;
};

HistorySettings loadHistorySettings(const QString& path);

// Writes "history_folder" at once (an empty folder removes the key), keeping
// every other line. Throws AppError like saveSettings.
void saveHistoryFolder(const QString& path, const QString& folder);

// Writes "history_keep_months" at once, keeping every other line. Throws AppError like saveSettings.
void saveHistoryKeepMonths(const QString& path, int months);

// Writes "machine_name" at once, keeping every other line. Throws AppError like saveSettings.
void saveMachineName(const QString& path, const QString& name);

}  // namespace sorvanta
