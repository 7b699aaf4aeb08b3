#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace sorvanta {

// A file's whole contents. Throws AppError naming the path and the reason.
QByteArray readWholeFile(const QString& path);

// The same, or nothing for a file that is not there (yet).
QByteArray readWholeFileIfThere(const QString& path);

// The same into `into`, whose room is kept from one read to the next: a large
// file read again and again costs no fresh memory each time.
void readWholeFileInto(const QString& path, QByteArray& into);

// Writes all of `bytes`, going on after a short write, and returns how many
// went out: fewer when the disk takes no more, with the system's reason in
// file.errorString(). Open the file Unbuffered, or the failure waits for a
// flush whose result QSaveFile::commit() ignores, and a torn file replaces a
// whole one.
qint64 writeWhole(QFileDevice& file, QByteArrayView bytes);

// Why replaceWholeFile failed: at opening the file or later, and the system's reason.
struct ReplaceFailure {
    bool opening = false;
    QString reason;
};

// Replaces the file with `bytes` in one atomic step, so readers see the old or
// the new file, never half of one. A directory that takes no temporary file but
// holds a file we may write gets it written in place.
std::optional<ReplaceFailure> replaceWholeFile(const QString& path, QByteArrayView bytes);

// The same atomic replace without waiting for the disk: for a file that can
// always be made again from another, where a crash may cost the new contents
// but never leaves half of them.
std::optional<ReplaceFailure> replaceWholeFileUnsynced(const QString& path, QByteArrayView bytes);

// Creates the folder and any missing parents. Throws AppError
// "Cannot create <path>: <the system's reason>".
void makeFolder(const QString& path);

// What was being done to a file when it failed.
enum class FileStep { Open, Read, Create, WriteTo, Rewrite, Write, Delete };

// "Cannot open <path>: <reason>" and the like, in the user's language, the
// path as the system writes it.
QString fileErrorMessage(FileStep step, const QString& path, const QString& reason);

}  // namespace sorvanta
