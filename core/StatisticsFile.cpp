/*
 * Wraps one statistics file path. write replaces the whole file through replaceWholeFileUnsynced
 * and turns a failure into an AppError. The error names the create step when opening failed and
 * the write step otherwise.
 */
#include "core/StatisticsFile.h"

#include "core/AppError.h"
#include "core/WholeFile.h"

#include <QFileInfo>

#include <utility>

namespace sorvanta {

StatisticsFile::StatisticsFile(QString path) : path_(std::move(path)) {}

bool StatisticsFile::exists() const
{
    return QFileInfo::exists(path_);
}

void StatisticsFile::write(const QByteArray& contents) const
{
    if (const auto failure = replaceWholeFileUnsynced(path_, contents)) {
        throw AppError(fileErrorMessage(failure->opening ? FileStep::Create : FileStep::WriteTo, path_, failure->reason));
    }
}

QByteArray StatisticsFile::readAll() const
{
    return readWholeFile(path_);
}

}  // namespace sorvanta
