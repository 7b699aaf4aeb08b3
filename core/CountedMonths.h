#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace sorvanta {

// What each month's statistics were last counted from, kept in the data
// directory ("history_counted.txt", never synced), so a start counts again
// only the months whose logs changed since.
class CountedMonths {
public:
    explicit CountedMonths(const QString& dataDir);

    // The logs' paths, sizes and modification times: what a sync tool changes
    // when it brings a new version of a log.
    static quint64 signatureOf(const QStringList& logs);

    bool unchanged(const QString& monthStamp, quint64 signature) const;
    void note(const QString& monthStamp, quint64 signature);

    // Throws AppError naming the file and the reason.
    void save() const;
    // For counts that no longer come from the logs noted: throws like save().
    void forget() const;

private:
    QString path_;
    QHash<QString, quint64> counted_;
};

}  // namespace sorvanta
