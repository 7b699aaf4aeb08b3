/*
 * Reads and writes the program's INI settings, all under one section. Tabs are stored as numbered
 * keys from 1 up to "#_tabs". The other keys each have a load and save pair. Bulk saves and
 * single-key updates both load the existing file for update, so lines they do not touch survive.
 * writeFreshSettings starts from an empty file instead.
 */
#include "core/Settings.h"

#include "core/CompareChoice.h"
#include "core/IniFile.h"
#include "core/LosslessText.h"
#include "core/SearchState.h"

#include <QFileInfo>

#include <algorithm>

namespace sorvanta {

namespace {

constexpr QByteArrayView kSection("Tamrin SETTINGS");
constexpr QByteArrayView kTabCountKey("#_tabs");
constexpr QByteArrayView kTabsBottomKey("tabs_bottom");
constexpr QByteArrayView kHistoryPausedKey("history_paused");
constexpr QByteArrayView kCompareTabsKey("compare_tabs");
constexpr QByteArrayView kShortcutShowKey("shortcut_show");
constexpr QByteArrayView kShortcutSelectionKey("shortcut_selection");
constexpr QByteArrayView kLanguageKey("language");
constexpr QByteArrayView kHistoryFolderKey("history_folder");
constexpr QByteArrayView kMachineNameKey("machine_name");
constexpr QByteArrayView kHistoryKeepMonthsKey("history_keep_months");

QByteArray tabNameKey(int number)
{
    return "tab_name_" + QByteArray::number(number);
}

QByteArray tabAddressKey(int number)
{
    return "tab_address_" + QByteArray::number(number);
}

QByteArray tabKeywordKey(int number)
{
    return "tab_keyword_" + QByteArray::number(number);
}

QByteArray tabPostKey(int number)
{
    return "tab_post_" + QByteArray::number(number);
}

QByteArray tabEncodingKey(int number)
{
    return "tab_encoding_" + QByteArray::number(number);
}

SearchForm formFrom(const IniFile& ini, int number)
{
    SearchForm form;
    // A present but empty key still gives an empty POST body, not GET, so buildSearchRequest can
    // refuse it later.
    if (ini.value(kSection, tabPostKey(number)))
        form.post = textFromBytes(ini.readString(kSection, tabPostKey(number)));
    form.encoding = textFromBytes(ini.readString(kSection, tabEncodingKey(number)));
    return form;
}

// One key written at once, or removed for none, every other line kept.
void updateKey(const QString& path, QByteArrayView key, const std::optional<QByteArray>& value)
{
    // Loading the whole file first keeps every other key and line when this one key is written or
    // removed.
    IniFile ini = IniFile::loadForUpdate(path);
    if (value)
        ini.write(kSection, key, *value);
    else
        ini.remove(kSection, key);
    ini.save(path);
}

// Files without the key stay as they were; a stale one must not change another tab.
void writeOptional(IniFile& ini, const QByteArray& key, const std::optional<QString>& value)
{
    // An absent value removes the key, so a key left from an earlier tab at this number cannot
    // carry over.
    if (value)
        ini.write(kSection, key, bytesFromText(*value));
    else
        ini.remove(kSection, key);
}

TabSettings settingsFrom(const IniFile& ini)
{
    TabSettings settings;
    // A count outside 0 to kMaxTabs is pulled into range: "#_tabs=45" reads 30 tabs, and a
    // negative count reads none.
    settings.savedTabCount = std::clamp(ini.readInteger(kSection, kTabCountKey, 0), 0, kMaxTabs);
    settings.tabsBottom = ini.readBool(kSection, kTabsBottomKey, false);
    // Tabs are numbered from 1 in the keys. Keys numbered above the count are never read.
    for (int number = 1; number <= settings.savedTabCount; ++number) {
        settings.tabs.append({textFromBytes(ini.readString(kSection, tabNameKey(number))),
                              textFromBytes(ini.readString(kSection, tabAddressKey(number))),
                              textFromBytes(ini.readString(kSection, tabKeywordKey(number))),
                              formFrom(ini, number)});
    }
    return settings;
}

void writeSettings(IniFile& ini, const TabSettings& settings)
{
    // Tabs beyond kMaxTabs are dropped, so the stored count always equals the number of tabs
    // written.
    const int count = std::min(static_cast<int>(settings.tabs.size()), kMaxTabs);
    ini.write(kSection, kTabCountKey, QByteArray::number(count));
    ini.write(kSection, kTabsBottomKey, settings.tabsBottom ? "1" : "0");
    for (int number = 1; number <= count; ++number) {
        const TabEntry& tab = settings.tabs[number - 1];
        ini.write(kSection, tabNameKey(number), bytesFromText(tab.caption));
        ini.write(kSection, tabAddressKey(number), bytesFromText(tab.address));
        // An empty keyword or encoding is stored as no key at all, which reads back as empty
        // again.
        writeOptional(ini, tabKeywordKey(number), tab.keyword.isEmpty() ? std::nullopt : std::optional(tab.keyword));
        writeOptional(ini, tabPostKey(number), tab.form.post);
        writeOptional(ini, tabEncodingKey(number),
                      tab.form.encoding.isEmpty() ? std::nullopt : std::optional(tab.form.encoding));
    }
}

}  // namespace

// Replaces only the file name's extension. A dot in a directory name is ignored because the dot is
// searched for in the file name alone.
QString settingsPathFor(const QString& executablePath)
{
    const QString fileName = QFileInfo(executablePath).fileName();
    const qsizetype nameStart = executablePath.size() - fileName.size();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Examples: "/opt/app/run.exe" has its dot at 3 in "run.exe", so it gives "/opt/app/run.ini";
    // "/a.b/tool" has no dot, so it gives "/a.b/tool.ini".
    const qsizetype stemEnd = dot < 0 ? executablePath.size() : nameStart + dot;
    return executablePath.first(stemEnd) + QStringLiteral(".ini");
}

TabSettings loadSettings(const QString& path)
{
    return settingsFrom(IniFile::load(path));
}

std::optional<TabSettings> parseSettings(const QByteArray& contents)
{
    const IniFile ini = IniFile::parse(contents);
    // Only a missing tab count means "no settings"; any other key may be absent and read as its
    // default.
    if (!ini.value(kSection, kTabCountKey))
        return std::nullopt;
    return settingsFrom(ini);
}

void saveSettings(const QString& path, const TabSettings& settings)
{
    IniFile ini = IniFile::loadForUpdate(path);
    writeSettings(ini, settings);
    ini.save(path);
}

void writeFreshSettings(const QString& path, const TabSettings& settings)
{
    // Starts from an empty IniFile, so the file ends up holding only what writeSettings puts in
    // it.
    IniFile ini;
    writeSettings(ini, settings);
    ini.save(path);
}

bool loadHistoryPaused(const QString& path)
{
    return IniFile::load(path).readBool(kSection, kHistoryPausedKey, false);
}

void saveHistoryPaused(const QString& path, bool paused)
{
    updateKey(path, kHistoryPausedKey, paused ? "1" : "0");
}

QString loadLanguage(const QString& path)
{
    // Surrounding whitespace is trimmed, so a value made only of blanks counts as no language.
    return QString::fromUtf8(IniFile::load(path).readString(kSection, kLanguageKey)).trimmed();
}

QList<int> loadCompareTabs(const QString& path)
{
    return parseCompareTabs(IniFile::load(path).readString(kSection, kCompareTabsKey));
}

void saveCompareTabs(const QString& path, const QList<int>& positions)
{
    updateKey(path, kCompareTabsKey, formatCompareTabs(positions));
}

ShortcutKeys loadShortcutKeys(const QString& path)
{
    const IniFile ini = IniFile::load(path);
    ShortcutKeys keys;
    // value() tells a missing key, which keeps the default, apart from an empty one, which clears
    // the shortcut.
    if (const auto show = ini.value(kSection, kShortcutShowKey))
        keys.show = QString::fromUtf8(*show);
    if (const auto selection = ini.value(kSection, kShortcutSelectionKey))
        keys.selection = QString::fromUtf8(*selection);
    return keys;
}

void saveShortcutKeys(const QString& path, const ShortcutKeys& keys)
{
    IniFile ini = IniFile::loadForUpdate(path);
    ini.write(kSection, kShortcutShowKey, keys.show.toUtf8());
    ini.write(kSection, kShortcutSelectionKey, keys.selection.toUtf8());
    ini.save(path);
}

HistorySettings loadHistorySettings(const QString& path)
{
    const IniFile ini = IniFile::load(path);
    HistorySettings settings;
    settings.folder = textFromBytes(ini.readString(kSection, kHistoryFolderKey));
    settings.machineName = textFromBytes(ini.readString(kSection, kMachineNameKey));
    // A negative month count is read as 0, which keeps every month.
    settings.keepMonths = std::max(ini.readInteger(kSection, kHistoryKeepMonthsKey, 0), 0);
    return settings;
}

void saveHistoryFolder(const QString& path, const QString& folder)
{
    // An empty folder removes the key rather than writing an empty value.
    updateKey(path, kHistoryFolderKey, folder.isEmpty() ? std::nullopt : std::optional(bytesFromText(folder)));
}

void saveHistoryKeepMonths(const QString& path, int months)
{
    updateKey(path, kHistoryKeepMonthsKey, QByteArray::number(months));
}

void saveMachineName(const QString& path, const QString& name)
{
    updateKey(path, kMachineNameKey, bytesFromText(name));
}

}  // namespace sorvanta
