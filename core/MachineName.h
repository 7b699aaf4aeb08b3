#pragma once

#include <QString>
#include <QtGlobal>

namespace sorvanta {

// A readable name for this machine's folder in a shared history folder: the
// host name in lower case letters, digits and hyphens, then a hyphen and six
// characters from `random`, so two machines with one host name never share it.
QString makeMachineName(const QString& hostName, quint32 random);

// Whether `name` can serve as a machine folder's name: what makeMachineName
// gives, nothing that could climb out of the history folder or hide in it.
bool isMachineName(const QString& name);

}  // namespace sorvanta
