/*
 * Turns a LaunchRequest into one compact JSON line for the local socket and parses such a line
 * back. It also derives the socket name that every launch by one user with one data directory
 * shares, so those launches find the same running copy.
 */
#include "core/LaunchRequest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace sorvanta {

using namespace Qt::StringLiterals;

QByteArray encodeLaunchRequest(const LaunchRequest& request)
{
    const QJsonObject object{{u"keywords"_s, request.keywords},
                             {u"tab"_s, request.tab},
                             {u"selection"_s, request.selection},
                             {u"token"_s, request.activationToken}};
    // Compact JSON escapes newlines inside strings and adds none of its own, so the trailing '\n'
    // can mark where the message ends.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<LaunchRequest> decodeLaunchRequest(const QByteArray& bytes)
{
    QJsonParseError error;
    // trimmed() removes the trailing newline and any surrounding whitespace before parsing.
    const QJsonDocument document = QJsonDocument::fromJson(bytes.trimmed(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // keywords and tab are required, and a missing or wrongly typed one rejects the whole line.
    // selection and token may be absent: they then read as false and empty.
    if (!object.value(u"keywords"_s).isString() || !object.value(u"tab"_s).isDouble())
        return std::nullopt;
    LaunchRequest request;
    request.keywords = object.value(u"keywords"_s).toString();
    // This yields -1, the current tab, when the number is not a whole value within int range.
    request.tab = object.value(u"tab"_s).toInt(-1);
    request.selection = object.value(u"selection"_s).toBool();
    request.activationToken = object.value(u"token"_s).toString();
    return request;
}

QString runningCopyName(const QString& userName, const QString& dataDir)
{
    // Hashed, as socket paths are short and a directory may hold any character.
    const QByteArray key = userName.toUtf8() + '\0' + QDir::cleanPath(QDir(dataDir).absolutePath()).toUtf8();
    // The 24 hex digits keep 96 bits of the SHA-256, which gives a name of 33 characters.
    return u"sorvanta-"_s + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

}  // namespace sorvanta
