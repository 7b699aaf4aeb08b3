/*
 * Reads, replaces and creates files, turning each failure into an AppError or a ReplaceFailure
 * that carries the system's reason. Both replacements write through writeWhole() on an unbuffered
 * file, so a full disk shows as a short count before the target is touched. replaceWholeFile()
 * goes through QSaveFile; the unsynced one writes a side file for this process and renames it over
 * the target.
 */
#include "core/WholeFile.h"

#include "core/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <filesystem>
#include <system_error>

namespace sorvanta {

QString fileErrorMessage(FileStep step, const QString& path, const QString& reason)
{
    // %1 is the file's path, %2 the system's reason.
    static constexpr const char* texts[] = {
        QT_TRANSLATE_NOOP("sorvanta::FileErrors", "Cannot open %1: %2"),
        QT_TRANSLATE_NOOP("sorvanta::FileErrors", "Cannot read %1: %2"),
        QT_TRANSLATE_NOOP("sorvanta::FileErrors", "Cannot create %1: %2"),
        QT_TRANSLATE_NOOP("sorvanta::FileErrors", "Cannot write to %1: %2"),
        QT_TRANSLATE_NOOP("sorvanta::FileErrors", "Cannot rewrite %1: %2"),
        QT_TRANSLATE_NOOP("sorvanta::FileErrors", "Cannot write %1: %2"),
        QT_TRANSLATE_NOOP("sorvanta::FileErrors", "Cannot delete %1: %2"),
    };
    // QT_TRANSLATE_NOOP only marks the texts for translation; they are looked up here by the
    // FileStep value, so their order must follow the enum: FileStep::Rewrite, the fifth, picks
    // "Cannot rewrite".
    return QCoreApplication::translate("sorvanta::FileErrors", texts[static_cast<int>(step)])
        .arg(QDir::toNativeSeparators(path), reason);
}

qint64 writeWhole(QFileDevice& file, QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        // A short write reports no error; the next one fails with the reason.
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        // A zero or negative count ends the loop, and the caller sees done below bytes.size().
        if (written <= 0)
            break;
        done += written;
    }
    return done;
}

std::optional<ReplaceFailure> replaceWholeFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // When the directory takes no temporary file, QSaveFile writes the target directly instead.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return ReplaceFailure{true, file.errorString()};
    if (writeWhole(file, bytes) != bytes.size()) {
        // The reason is taken before cancelWriting() discards the unfinished file.
        ReplaceFailure failure{false, file.errorString()};
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return ReplaceFailure{false, file.errorString()};
    return std::nullopt;
}

std::optional<ReplaceFailure> replaceWholeFileUnsynced(const QString& path, QByteArrayView bytes)
{
    // One name per process: a copy never writes into another's new file.
    const QString newPath = path + QStringLiteral(".new%1").arg(QCoreApplication::applicationPid());
    QFile::remove(newPath);  // left by a crash of a program that had our process id
    QFile file(newPath);
    // NewOnly refuses an existing file, which is why any leftover was removed above.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        // A directory that takes no new file may still hold a file we may write.
        const QFileInfo target(path);
        if (target.isFile() && target.isWritable())
            return replaceWholeFile(path, bytes);
        return ReplaceFailure{true, file.errorString()};
    }
    if (writeWhole(file, bytes) != bytes.size()) {
        ReplaceFailure failure{false, file.errorString()};
        file.remove();
        return failure;
    }
    // Closed before the rename, so no handle stays open on the file while it is renamed.
    file.close();
    std::error_code error;
    // The error_code overload reports failure instead of throwing, and rename replaces an existing
    // target.
    std::filesystem::rename(newPath.toStdU16String(), path.toStdU16String(), error);
    if (error) {
        QFile::remove(newPath);
        return ReplaceFailure{true, QString::fromStdString(error.message())};
    }
    return std::nullopt;
}

void readWholeFileInto(const QString& path, QByteArray& into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw AppError(fileErrorMessage(FileStep::Open, path, file.errorString()));
    // Room for what another copy appends meanwhile; read on until the end.
    qsizetype filled = 0;
    // A buffer that is already larger keeps its room. For a 10,000-byte file and an empty buffer,
    // the room is 14,096 bytes: the first read gets 10,000, the next gets 0, and the size is cut
    // back to 10,000.
    into.resize(std::max<qsizetype>(file.size() + 4096, into.capacity()));
    for (;;) {
        const qint64 got = file.read(into.data() + filled, into.size() - filled);
        if (got < 0)
            throw AppError(fileErrorMessage(FileStep::Read, path, file.errorString()));
        filled += got;
        if (got == 0)
            break;
        // A full buffer doubles, so a file that grows while it is read is still read to its end.
        if (filled == into.size())
            into.resize(into.size() * 2);
    }
    into.resize(filled);
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(fileErrorMessage(FileStep::Open, path, file.errorString()));
    QByteArray contents = file.readAll();
    // readAll() returns what it got without throwing, so a read failure shows only in error().
    if (file.error() != QFileDevice::NoError)
        throw AppError(fileErrorMessage(FileStep::Read, path, file.errorString()));
    return contents;
}

QByteArray readWholeFileIfThere(const QString& path)
{
    // A file removed between the check and the open still throws from readWholeFile().
    return QFile::exists(path) ? readWholeFile(path) : QByteArray();
}

void makeFolder(const QString& path)
{
    std::error_code error;
    // An existing folder is no error.
    std::filesystem::create_directories(std::filesystem::path(path.toStdU16String()), error);
    if (error)
        throw AppError(fileErrorMessage(FileStep::Create, path, QString::fromLocal8Bit(error.message())));
}

}  // namespace sorvanta
