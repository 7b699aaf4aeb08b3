/*
 * Turns a server's suggested name into a free path in the download folder. The name is cut to its
 * last path component, and dot-only or empty names are replaced by "download". The stem is split
 * from its extension, keeping ".tar.*" whole. Numbered names are then tried until no file or link
 * has the name. downloadFolderProblem creates the folder and proves writability with a probe file.
 */
#include "core/DownloadName.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include <utility>

namespace sorvanta {

namespace {

QString safeFileName(const QString& suggestedName)
{
    // Cuts after the last '/' and then after the last '\\': "a/b\\c.pdf" gives "c.pdf".
    QString name = suggestedName.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    name.remove(QLatin1Char('\0'));
    name = name.trimmed();
    // A name of dots alone would name the folder itself or its parent.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        return QStringLiteral("download");
    return name;
}

// "archive.tar.gz" splits as "archive" + ".tar.gz"; other names at their last dot.
std::pair<QString, QString> splitExtension(const QString& name)
{
    int dot = name.lastIndexOf(QLatin1Char('.'));
    // No dot, or a leading dot only, as in "readme" or ".profile", leaves the whole name as the
    // stem.
    if (dot <= 0)
        return {name, QString()};
    const int tar = name.lastIndexOf(QLatin1String(".tar."), -1, Qt::CaseInsensitive);
    // "x.tar.gz": the last dot is at 5 and ".tar." starts at 1, and 1 + 4 == 5, so the split is at
    // 1, giving "x" and ".tar.gz".
    if (tar > 0 && tar + 4 == dot)
        dot = tar;
    return {name.left(dot), name.mid(dot)};
}

}  // namespace

QString freeDownloadPath(const QString& folder, const QString& suggestedName)
{
    const QDir dir(folder);
    const QString name = safeFileName(suggestedName);
    QString candidate = dir.filePath(name);
    const auto [stem, extension] = splitExtension(name);
    // A dangling symlink makes exists() false but isSymLink() true, so its name is skipped too
    // rather than written through.
    for (int n = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension));
    return candidate;
}

QString downloadFolderProblem(const QString& folder)
{
    std::error_code failure;
    // Existing folders are not an error. A failure is reported with the system's message.
    std::filesystem::create_directories(folder.toStdU16String(), failure);
    if (failure)
        return QString::fromLocal8Bit(failure.message());
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".download-probe-XXXXXX")));
    // The probe file is removed again when it goes out of scope.
    return probe.open() ? QString() : probe.errorString();
}

}  // namespace sorvanta
